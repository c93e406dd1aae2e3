// Field texts in, the one window operation of Button1Click out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingWindow.h"
#include "tankcalc/Dialogs.h"
#include "tankcalc/ResultCaption.h"

namespace tankcalc {
namespace {

struct ClickCase {
  int form;
  std::vector<std::string> fields;
  std::string outcome;
};

std::ostream& operator<<(std::ostream& os, const ClickCase& c) {
  os << "Form" << c.form;
  for (const auto& f : c.fields) os << " «" << f << "»";
  return os;
}

const std::string kInvalid = "message Введено неверное значение !";
const std::string kOverflow = "error Floating point overflow.";
const std::string kInvalidOperation = "error Invalid floating point operation.";

class ClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickTest, PerformsExactlyTheExpectedOperation) {
  const ClickCase& c = GetParam();
  testing::RecordingWindow window(c.fields);
  button1Click(c.form, window);
  ASSERT_EQ(window.operations().size(), 1u);
  EXPECT_EQ(window.operations()[0], c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    ResonantCircuit, ClickTest,
    ::testing::Values(
        ClickCase{2, {"1000", "100"}, "caption Значение индуктивности: 253.30296 микрогенри"},
        ClickCase{2, {"455", "150"}, "caption Значение индуктивности: 815.69201 микрогенри"},
        ClickCase{2,
                  {"0.5", "1e-5"},
                  "caption Значение индуктивности: 10132118364241920.00000 микрогенри"},
        ClickCase{2,
                  {"1e-10", "1e-5"},
                  "caption Значение индуктивности: "
                  "253302959105944874000000000000000000.00000 мик"},
        ClickCase{2, {"1e-10", "1e-6"}, "caption Значение индуктивности:  2.5E+0036 микрогенри"},
        ClickCase{2, {"1e-12", "1e-12"}, kOverflow}, ClickCase{2, {"12abc", "100"}, kInvalid},
        ClickCase{2, {"-5", "100"}, kInvalid},
        ClickCase{3, {"1000", "100"}, "caption Значение емкости: 0.25330 нанофарад"},
        ClickCase{3, {"7000", "4.7"}, "caption Значение емкости: 0.10999 нанофарад"},
        ClickCase{3,
                  {"1e-10", "2.2e-9"},
                  "caption Значение емкости: 1151377086843830192000000000000000000.00000 нанофара"},
        ClickCase{3, {"1e-10", "1e-13"}, kOverflow},
        ClickCase{4, {"1", "100"}, "caption Значение частоты: 503.29212 килогерц"},
        ClickCase{4, {"0.1", "25.33"}, "caption Значение частоты: 3162.29613 килогерц"},
        ClickCase{4, {"1e30", "1e30"}, "caption Значение частоты: 0.00000 килогерц"},
        ClickCase{4,
                  {"1e-30", "1e-30"},
                  "caption Значение частоты: 5032921210452190860000000000000000.00000 килогерц"},
        ClickCase{4, {"1e-38", "1e-38"}, kOverflow}));

INSTANTIATE_TEST_SUITE_P(
    Coil, ClickTest,
    ::testing::Values(
        ClickCase{5, {"10", "10", "0.5", "1"}, "caption Количество витков катушки: 104.21132"},
        ClickCase{5, {"0.5", "10", "0.5", "0"}, "caption Количество витков катушки: 6.08276"},
        ClickCase{5, {"1", "10", "1", "10"}, "caption Количество витков катушки: 55.16339"},
        ClickCase{5, {"1e-20", "3e-7", "1", "1"}, kInvalidOperation},
        ClickCase{5, {"0.5", "10", "0.5", "-3"}, "caption Количество витков катушки: 6.08276"},
        ClickCase{5, {"10", "10", "0.5", "abc"}, kInvalid},
        ClickCase{5, {"0", "10", "0.5", "1"}, kInvalid},
        ClickCase{5, {"10", "-10", "0.5", "1"}, kInvalid},
        ClickCase{5, {"10", "10", "0", "1"}, kInvalid},
        ClickCase{5, {"10", "10", "0.5", "1e39"}, kOverflow},
        ClickCase{5, {"1e30", "1e-30", "1", "1"}, kOverflow},
        ClickCase{5, {"1", "10", "1", "1e37"}, kOverflow},
        ClickCase{6, {"20", "10", "20"}, "caption Индуктивность катушки: 1.63934 микрогенри"},
        ClickCase{6, {"2", "3.5", "12"}, "caption Индуктивность катушки: 0.49831 микрогенри"},
        ClickCase{6, {"1", "1", "0"}, kInvalid}, ClickCase{6, {"-1", "1", "1"}, kInvalid},
        ClickCase{6, {"1", "1", "1e39"}, kOverflow}, ClickCase{6, {"1", "1", "1e21"}, kOverflow}));

// Protocol rules shared by all dialogs, shown on Form2 (two positive fields).
INSTANTIATE_TEST_SUITE_P(
    Protocol, ClickTest,
    ::testing::Values(
        ClickCase{2, {"0", "0"}, kInvalid}, ClickCase{3, {"0", "0"}, kInvalid},
        ClickCase{4, {"0", "0"}, kInvalid}, ClickCase{5, {"0", "0", "0", "0"}, kInvalid},
        ClickCase{6, {"0", "0", "0"}, kInvalid}, ClickCase{2, {"", "100"}, kInvalid},
        ClickCase{2, {" 1000", "100"}, "caption Значение индуктивности: 253.30296 микрогенри"},
        ClickCase{2, {"+1000", ".1e3"}, "caption Значение индуктивности: 253.30296 микрогенри"},
        ClickCase{2, {"1000 ", "100"}, kInvalid}, ClickCase{2, {"1,5", "100"}, kInvalid},
        ClickCase{3, {"7000", "4,7"}, kInvalid}, ClickCase{4, {"1", "1,5"}, kInvalid},
        ClickCase{2, {"E5", "100"}, kInvalid}, ClickCase{2, {"1000", "12abc"}, kInvalid},
        ClickCase{2, {"1e39", ""}, kOverflow}, ClickCase{2, {"1000", "1e39"}, kOverflow},
        ClickCase{2, {"1000000000000000000000000000000000000000x", "100"}, kOverflow},
        ClickCase{2, {"1e-40", "100"}, kInvalid}, ClickCase{2, {"1e5120", "100"}, kOverflow},
        ClickCase{2, {"1e-5120", "100"}, kInvalid},
        ClickCase{2, {"1000", "5.e3"}, "caption Значение индуктивности: 5.06606 микрогенри"},
        ClickCase{2, {"1000", "5."}, kInvalid}));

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

// 6.94e30 microhenries: a 37-character number leaves " микрогенр" of the suffix.
TEST(ClickProtocol, LongForm6ResultLosesTheLastLetterOfTheUnit) {
  testing::RecordingWindow window({"1", "1", "1e17"});
  button1Click(6, window);
  ASSERT_EQ(window.operations().size(), 1u);
  const std::string caption = window.operations()[0].substr(8);
  EXPECT_EQ(characterCount(caption), 70u);
  EXPECT_EQ(caption.rfind("Индуктивность катушки: 69444444444", 0), 0u) << caption;
  EXPECT_TRUE(caption.ends_with(".00000 микрогенр")) << caption;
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
