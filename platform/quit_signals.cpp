/*
 * Turns signals into an ordinary end of the event loop: the handler writes one byte to a socket
 * pair, and a notifier on the other end reads it and calls quit().
 */
#include "platform/quit_signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>

namespace lanye::platform {
namespace {

// The writing end of the self-pipe: a signal handler may only write.
int signalWriter = -1;

void OnSignal(int) {
  // write() may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalWriter, &byte, 1);
  errno = saved;
}

}  // namespace

void QuitOnSignals(QObject* owner) {
  int fds[2];
  if (signalWriter >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
    return;
  signalWriter = fds[0];
  auto* notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [reader = fds[1]] {
    char bytes[16];
    // Empties the non-blocking socket; bytes left in it would fire the notifier again.
    while (::read(reader, bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::quit();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace lanye::platform
