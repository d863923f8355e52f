// The radio group reports a choice by the user's hand, and only then: a new
// item by mouse or keyboard (with its index), a click on its own surface (a
// different report), nothing for the item already chosen, nothing when the
// program sets the choice.

#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "platform/radiogroup.h"
#include "tests/window/window_test.h"

using lanye::platform::TRzRadioGroup;
using lanye::test::Item;

class RadioGroupTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> top_;
  TRzRadioGroup* group_ = nullptr;

  void ClickItem(int i) {
    QRadioButton* b = Item(group_, i);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }

 private slots:
  void init() {
    top_ = std::make_unique<QWidget>();
    top_->resize(300, 200);
    group_ = new TRzRadioGroup(top_.get());
    group_->setObjectName(QStringLiteral("rzrdgrp01"));
    group_->setGeometry(21, 96, 206, 73);
    group_->setItems({QStringLiteral("默认样式"), QStringLiteral("图片样式"), QStringLiteral("图文混排"),
                      QStringLiteral("不规则图")});
    group_->setColumns(2);
    top_->show();
    QVERIFY(QTest::qWaitForWindowExposed(top_.get()));
  }

  void cleanup() { top_.reset(); }

  void startsWithNoItemChosen() {
    QCOMPARE(group_->itemIndex(), -1);
    for (int i = 0; i < group_->Count(); ++i) QVERIFY(!Item(group_, i)->isChecked());
  }

  // Items run down the first column, then the second; first item at 20, 15;
  // rows 25 apart.
  void itemsStandInColumns() {
    QCOMPARE(Item(group_, 0)->pos(), QPoint(20, 15));
    QCOMPARE(Item(group_, 1)->pos(), QPoint(20, 40));
    QCOMPARE(Item(group_, 2)->pos(), QPoint(20 + (206 - 20) / 2, 15));
    QCOMPARE(Item(group_, 3)->pos(), QPoint(20 + (206 - 20) / 2, 40));
  }

  void mouseOnAnItemReportsItsIndex() {
    QSignalSpy items(group_, &TRzRadioGroup::itemClicked);
    QSignalSpy surface(group_, &TRzRadioGroup::surfaceClicked);
    ClickItem(2);
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.at(0).at(0).toInt(), 2);
    QCOMPARE(group_->itemIndex(), 2);  // the choice is the item when it reports
    ClickItem(0);
    QCOMPARE(items.count(), 2);
    QCOMPARE(items.at(1).at(0).toInt(), 0);
    QCOMPARE(surface.count(), 0);
  }

  void theChosenItemAgainReportsNothing() {
    QSignalSpy items(group_, &TRzRadioGroup::itemClicked);
    QSignalSpy surface(group_, &TRzRadioGroup::surfaceClicked);
    ClickItem(1);
    ClickItem(1);
    QCOMPARE(items.count(), 1);
    QCOMPARE(surface.count(), 0);
    QCOMPARE(group_->itemIndex(), 1);
  }

  void clickBesideTheItemsIsASurfaceClick() {
    QSignalSpy items(group_, &TRzRadioGroup::itemClicked);
    QSignalSpy surface(group_, &TRzRadioGroup::surfaceClicked);
    // Right of the last column's texts, and below the rows.
    QTest::mouseClick(group_, Qt::LeftButton, {}, QPoint(200, 20));
    QTest::mouseClick(group_, Qt::LeftButton, {}, QPoint(100, 68));
    QCOMPARE(surface.count(), 2);
    QCOMPARE(items.count(), 0);
    QCOMPARE(group_->itemIndex(), -1);  // unchanged, -1 included
    ClickItem(3);
    QTest::mouseClick(group_, Qt::LeftButton, {}, QPoint(200, 20));
    QCOMPARE(surface.count(), 3);
    QCOMPARE(group_->itemIndex(), 3);
  }

  // Beside an item's text, on the item's own strip, is the group's surface too.
  void clickBesideAnItemsTextIsASurfaceClick() {
    QSignalSpy items(group_, &TRzRadioGroup::itemClicked);
    QSignalSpy surface(group_, &TRzRadioGroup::surfaceClicked);
    QRadioButton* b = Item(group_, 0);
    const QPoint right(b->geometry().right() + 3, b->geometry().center().y());
    QTest::mouseClick(group_, Qt::LeftButton, {}, right);
    QCOMPARE(items.count(), 0);
    QCOMPARE(surface.count(), 1);
  }

  void keyboardChoosesToo() {
    QSignalSpy items(group_, &TRzRadioGroup::itemClicked);
    Item(group_, 0)->setFocus();
    QTRY_VERIFY(Item(group_, 0)->hasFocus());
    QTest::keyClick(Item(group_, 0), Qt::Key_Space);
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.at(0).at(0).toInt(), 0);
    // Arrow keys move the choice to the next item.
    QTest::keyClick(Item(group_, 0), Qt::Key_Down);
    QCOMPARE(items.count(), 2);
    QCOMPARE(items.at(1).at(0).toInt(), 1);
    QCOMPARE(group_->itemIndex(), 1);
    // Space on the chosen item changes nothing.
    QTest::keyClick(Item(group_, 1), Qt::Key_Space);
    QCOMPARE(items.count(), 2);
  }

  void settingTheChoiceIsSilent() {
    QSignalSpy items(group_, &TRzRadioGroup::itemClicked);
    QSignalSpy surface(group_, &TRzRadioGroup::surfaceClicked);
    group_->setItemIndex(2);
    QCOMPARE(group_->itemIndex(), 2);
    QVERIFY(Item(group_, 2)->isChecked());
    group_->setItemIndex(-1);
    QCOMPARE(group_->itemIndex(), -1);
    for (int i = 0; i < group_->Count(); ++i) QVERIFY(!Item(group_, i)->isChecked());
    group_->setItemIndex(3);
    group_->setItemIndex(99);  // out of range: no item chosen
    QCOMPARE(group_->itemIndex(), -1);
    QCOMPARE(items.count(), 0);
    QCOMPARE(surface.count(), 0);
    // After the program cleared it, the user may choose the same item again.
    ClickItem(3);
    QCOMPARE(items.count(), 1);
  }

  void aDisabledGroupReportsNothing() {
    QSignalSpy items(group_, &TRzRadioGroup::itemClicked);
    QSignalSpy surface(group_, &TRzRadioGroup::surfaceClicked);
    group_->setEnabled(false);
    ClickItem(1);
    QTest::mouseClick(group_, Qt::LeftButton, {}, QPoint(200, 20));
    QCOMPARE(items.count(), 0);
    QCOMPARE(surface.count(), 0);
  }

  void captionMovesTheItemsBelowIt() {
    group_->setCaption(QStringLiteral("店铺类型"));
    group_->setItemTop(9);
    QCOMPARE(Item(group_, 0)->y(), group_->fontMetrics().height() + 9);
    QCOMPARE(group_->caption(), QStringLiteral("店铺类型"));
  }
};

LANYE_TEST_MAIN(RadioGroupTest, false)
#include "radio_group_test.moc"
