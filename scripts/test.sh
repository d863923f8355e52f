#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in
# the normal build, then again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# The window tests need no display: they run on the offscreen platform.
cmake --preset default
cmake --build --preset default
ctest --preset default

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
