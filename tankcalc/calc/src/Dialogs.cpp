#include "tankcalc/Dialogs.h"

#include <array>
#include <stdexcept>

#include "tankcalc/CalculationProtocol.h"
#include "tankcalc/CoilInductance.h"
#include "tankcalc/CoilTurns.h"
#include "tankcalc/ResonantCircuit.h"

namespace tankcalc {
namespace {

using enum texts::TextId;

Real6 form2Formula(std::span<const Real6> v) { return inductanceMicrohenries(v[0], v[1]); }
Real6 form3Formula(std::span<const Real6> v) { return capacitanceNanofarads(v[0], v[1]); }
Real6 form4Formula(std::span<const Real6> v) { return resonantFrequencyKhz(v[0], v[1]); }
Real6 form5Formula(std::span<const Real6> v) { return searchWinding(v[0], v[1], v[2], v[3]).turns; }
Real6 form6Formula(std::span<const Real6> v) { return CoilInductance(v[0], v[1], v[2]); }

constexpr std::array kForm2Fields{
    DialogField{tankcalc_form2_field1_prompt, tankcalc_form2_field1_unit, true},
    DialogField{tankcalc_form2_field2_prompt, tankcalc_form2_field2_unit, true},
};
constexpr std::array kForm3Fields{
    DialogField{tankcalc_form3_field1_prompt, tankcalc_form3_field1_unit, true},
    DialogField{tankcalc_form3_field2_prompt, tankcalc_form3_field2_unit, true},
};
constexpr std::array kForm4Fields{
    DialogField{tankcalc_form4_field1_prompt, tankcalc_form4_field1_unit, true},
    DialogField{tankcalc_form4_field2_prompt, tankcalc_form4_field2_unit, true},
};
// The pitch (Edit4) has no sign test.
constexpr std::array kForm5Fields{
    DialogField{tankcalc_form5_field1_prompt, tankcalc_form5_field1_unit, true},
    DialogField{tankcalc_form5_field2_prompt, tankcalc_form5_field2_unit, true},
    DialogField{tankcalc_form5_field3_prompt, tankcalc_form5_field3_unit, true},
    DialogField{tankcalc_form5_field4_prompt, tankcalc_form5_field4_unit, false},
};
constexpr std::array kForm6Fields{
    DialogField{tankcalc_form6_field1_prompt, tankcalc_form6_field1_unit, true},
    DialogField{tankcalc_form6_field2_prompt, tankcalc_form6_field2_unit, true},
    DialogField{tankcalc_form6_field3_prompt, tankcalc_form6_field3_unit, true},
};

const std::array<DialogRecord, 5> kDialogs{{
    {2, tankcalc_form2_caption, kForm2Fields, tankcalc_form2_button1, tankcalc_form2_result,
     tankcalc_form2_result_unit, form2Formula},
    {3, tankcalc_form3_caption, kForm3Fields, tankcalc_form3_button1, tankcalc_form3_result,
     tankcalc_form3_result_unit, form3Formula},
    {4, tankcalc_form4_caption, kForm4Fields, tankcalc_form4_button1, tankcalc_form4_result,
     tankcalc_form4_result_unit, form4Formula},
    {5, tankcalc_form5_caption, kForm5Fields, tankcalc_form5_button1, tankcalc_form5_result,
     std::nullopt, form5Formula},
    {6, tankcalc_form6_caption, kForm6Fields, tankcalc_form6_button1, tankcalc_form6_result,
     tankcalc_form6_result_unit, form6Formula},
}};

static_assert(kDialogs.size() == kLastDialog - kFirstDialog + 1);

}  // namespace

std::span<const DialogRecord> dialogRecords() { return kDialogs; }

const DialogRecord& dialogRecord(int form) {
  if (form < kFirstDialog || form > kLastDialog) throw std::out_of_range("no such dialog");
  return kDialogs[static_cast<std::size_t>(form - kFirstDialog)];
}

int fieldCount(int form) { return static_cast<int>(dialogRecord(form).fields.size()); }

const char* invitationCaption(int form, texts::Language language) {
  return texts::text(dialogRecord(form).invitation, language).data();
}

void button1Click(int form, DialogWindow& window) { runCalculation(dialogRecord(form), window); }

}  // namespace tankcalc
