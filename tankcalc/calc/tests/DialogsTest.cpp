// What Button1Click reads and how long its captions grow; the worked examples
// themselves are the table of WorkedExamplesTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingWindow.h"
#include "tankcalc/Dialogs.h"
#include "tankcalc/ResultCaption.h"

namespace tankcalc {
namespace {

const std::string kOverflow = "error Floating point overflow.";

TEST(ClickProtocol, OverflowInAFieldStopsBeforeLaterFieldsAreRead) {
  testing::RecordingWindow window({"1", "1e39", "x", "y"});
  button1Click(5, window);
  EXPECT_EQ(window.reads(), (std::vector<int>{1, 2}));
  EXPECT_EQ(window.operations(), (std::vector<std::string>{kOverflow}));
}

TEST(ClickProtocol, AnInvalidFieldStillReadsEveryField) {
  testing::RecordingWindow window({"abc", "1", "1", "1"});
  button1Click(5, window);
  EXPECT_EQ(window.reads(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(ClickProtocol, CaptionsNeverExceedSeventyCharacters) {
  for (const char* turns : {"1e14", "1e15", "1e16", "1e17", "1e18", "1e19"}) {
    testing::RecordingWindow window({"1", "1", turns});
    button1Click(6, window);
    ASSERT_EQ(window.operations().size(), 1u);
    const std::string& op = window.operations()[0];
    if (op.rfind("caption ", 0) == 0) {
      EXPECT_LE(characterCount(op.substr(8)), 70u) << turns;
    }
  }
}

struct DialogLayout {
  int form;
  int fields;
  const char* invitation;
};

TEST(Dialogs, FieldCountsAndInvitations) {
  const DialogLayout layouts[] = {
      {2, 2, "Нажмите сюда для расчета"},       {3, 2, "Нажмите сюда для выполнения рассчета"},
      {4, 2, "Нажмите сюда для расчета"},       {5, 4, "Нажмите сюда для выполнения расчета"},
      {6, 3, "Нажмите для выполнения расчета"},
  };
  for (const auto& l : layouts) {
    EXPECT_EQ(fieldCount(l.form), l.fields) << l.form;
    EXPECT_STREQ(invitationCaption(l.form), l.invitation) << l.form;
  }
  EXPECT_THROW(fieldCount(1), std::out_of_range);
  EXPECT_THROW(fieldCount(7), std::out_of_range);
}

}  // namespace
}  // namespace tankcalc
