/*
 * Drives the module operations with a fresh ComposerState and a window that records its calls,
 * then checks which fields changed and which window calls were made. A style choice stores the
 * index, generates code into the module's field, copies that code to mmo1, writes it to the
 * preview file and navigates. The module setters and CancelModule work on the state alone, so the
 * tests clear the recorded calls first and count what a later step adds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "generator/catalogue.h"
#include "generator/composer_state.h"
#include "generator/dispatch.h"
#include "generator/errors.h"
#include "generator/project_list.h"
#include "tests/core/test_support.h"

namespace lanye {
namespace {

// The temporary folder matters here because a preview writes its file by a relative name, into
// whatever folder is current.
class Dispatch : public test::InTempFolder {
 protected:
  ComposerState s;
  test::RecordingWindow w;
};

TEST_F(Dispatch, ChoosingTheChosenItemAgainDoesNothing) {
  ChooseStyle(s, w, 1, 1);
  const std::string first = s.edt01;
  ASSERT_NE(first.find("height:300px"), std::string::npos);
  s.edt6 = "400";  // as if typed, without the clearing of SetPictureHeight
  // Drops the Navigate of the first choice, so that an empty list afterwards proves the second one
  // made no call at all.
  w.calls.clear();
  ChooseStyle(s, w, 1, 1);
  EXPECT_EQ(s.edt01, first);
  EXPECT_TRUE(w.calls.empty());
  // Beside the items, the same style runs again with the new input.
  RerunStyle(s, w, 1);
  EXPECT_NE(s.edt01.find("height:400px"), std::string::npos);
  EXPECT_EQ(s.mmo1, s.edt01);
  EXPECT_EQ(w.Count("Navigate"), 1);
}

TEST_F(Dispatch, ClickBesideTheItemsWithNoChoicePreviewsTheStartText) {
  // Module 10 has no style choice to rerun, and module 11 never previews, so neither is in this
  // list.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    SCOPED_TRACE(n);
    const std::string start = CodeField(s, n);
    w.calls.clear();
    RerunStyle(s, w, n);
    EXPECT_EQ(StyleChoice(s, n), -1);
    EXPECT_EQ(CodeField(s, n), start);
    EXPECT_EQ(s.mmo1, start);
    EXPECT_EQ(ReadBytes("内容.html"), start);
    EXPECT_EQ(w.Count("Navigate"), 1);
  }
}

TEST_F(Dispatch, DividerLineNeverPreviews) {
  s.mmo1 = "buffer";
  WriteBytes("内容.html", "page");
  // The indexes differ from one another, so no call is skipped as a repeated choice; the last one,
  // 2, must be what remains stored.
  for (int i : {0, 1, 2}) ChooseStyle(s, w, 11, i);
  RerunStyle(s, w, 11);
  EXPECT_EQ(s.rzrdgrp11, 2);
  EXPECT_TRUE(w.calls.empty());
  EXPECT_EQ(s.mmo1, "buffer");
  EXPECT_EQ(ReadBytes("内容.html"), "page");
}

TEST_F(Dispatch, ChoosingAStyleTouchesNoOtherModule) {
  s.rzrdgrp03 = 2;
  s.edt03 = "three";
  s.lstlei = {"L"};
  s.lstdaima = {"C"};
  ChooseStyle(s, w, 1, 2);
  EXPECT_EQ(s.rzrdgrp03, 2);
  EXPECT_EQ(s.edt03, "three");
  EXPECT_EQ(s.lstdaima.size(), 1u);
  EXPECT_EQ(s.edt02, "edt02");
}

TEST(CancelModule, ClearsTheChoiceOfModulesOneToNineAndNothingElse) {
  struct Case {
    int module;
    bool clears;
  };
  const Case cases[] = {{1, true}, {2, true}, {3, true}, {4, true},   {5, true},  {6, true},
                        {7, true}, {8, true}, {9, true}, {10, false}, {11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    ComposerState s;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
      StyleChoice(s, n) = 0;
      CodeField(s, n) = "code of " + std::to_string(n);
    }
    s.edt10 = "name";
    s.mmo10 = "custom code";
    s.mmo1 = "buffer";
    s.lstlei = {"  L"};
    s.lstdaima = {"C"};
    // Copied after the setup with at most one field changed, so the comparison of whole states
    // catches a change to any other field.
    ComposerState expected = s;
    if (c.clears) StyleChoice(expected, c.module) = -1;
    CancelModule(s, c.module);
    EXPECT_TRUE(s == expected);
    // StyleChoice is not asked for module 10, which has no choice; module 11 has one, and it must
    // still be 0.
    if (c.module != 10) {
      EXPECT_EQ(StyleChoice(s, c.module), c.clears ? -1 : 0);
    }
  }
  ComposerState s;
  EXPECT_THROW(CancelModule(s, 0), std::out_of_range);
  EXPECT_THROW(CancelModule(s, 12), std::out_of_range);
}

TEST_F(Dispatch, ShopTypeSetsThePageWidth) {
  EXPECT_EQ(s.lblleixing, "750");
  SetShopType(s, -1);  // beside the items, nothing chosen yet
  EXPECT_EQ(s.rzrdgrpleixing, -1);
  EXPECT_EQ(s.lblleixing, "750");
  SetShopType(s, 1);
  EXPECT_EQ(s.lblleixing, "790");
  SetShopType(s, 0);
  EXPECT_EQ(s.lblleixing, "750");
  EXPECT_EQ(s.rzrdgrpleixing, 0);
}

TEST_F(Dispatch, PictureSizeChangesClearTheRelatedSalesChoiceOnly) {
  ChooseStyle(s, w, 1, 0);
  const std::string code = s.edt01;
  w.calls.clear();
  SetPictureHeight(s, "30");
  EXPECT_EQ(s.edt6, "30");
  EXPECT_EQ(s.rzrdgrp01, -1);
  EXPECT_EQ(s.edt01, code);
  // edt01 still holds the old code, but AddModule goes by the choice, which is now -1, and
  // refuses.
  EXPECT_FALSE(AddModule(s, 1));
  ChooseStyle(s, w, 1, 0);
  SetPictureWidth(s, "190");
  EXPECT_EQ(s.cbb1, "190");
  EXPECT_EQ(s.rzrdgrp01, -1);
  // The one Navigate comes from the second ChooseStyle; neither size setter may preview.
  EXPECT_EQ(w.Count("Navigate"), 1);
}

TEST_F(Dispatch, FailedRelatedSalesRunClearsTheChoiceAndKeepsEverythingElse) {
  s.mmo1 = "buffer";
  // Style 2 prints neither size, yet both are converted before any style is built, so the bad
  // height stops this choice too.
  s.edt6 = "abc";
  try {
    ChooseStyle(s, w, 1, 2);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
  }
  // No style is left chosen, so both sizes are open for the correction.
  EXPECT_TRUE(s.cbb1Enabled);
  EXPECT_TRUE(s.edt6Enabled);
  EXPECT_EQ(s.edt01, "edt01");
  EXPECT_EQ(s.mmo1, "buffer");
  EXPECT_FALSE(Exists("内容.html"));
  EXPECT_TRUE(w.calls.empty());
  // The mend: no stale code can be added under the clicked style's label.
  EXPECT_EQ(s.rzrdgrp01, -1);
  EXPECT_FALSE(AddModule(s, 1));
  EXPECT_TRUE(s.lstdaima.empty());
}

}  // namespace
}  // namespace lanye
