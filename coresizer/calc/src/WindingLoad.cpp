#include "coresizer/WindingLoad.h"

#include <stdexcept>

#include "FormulaConstants.h"
#include "coresizer/FieldReading.h"
#include "coresizer/NumberText.h"

namespace coresizer {
namespace {

using ext::Extended;

enum class CoreType { EShaped, Toroid };

// The notices of one winding's pass on one core type. The texts differ from
// winding to winding and core to core in blanks and letters; each is kept as
// the program has always shown it.
struct PassTexts {
  texts::TextId zeroFirst;   // U ≠ 0 and I = 0 (winding 1: either is 0)
  texts::TextId zeroSecond;  // U = 0 and I ≠ 0
  texts::TextId accuracyWarning;
};

using enum texts::TextId;
constexpr auto kZero1 = coresizer_message_winding1Zero;
constexpr auto kZero2 = coresizer_message_winding2Zero;
constexpr auto kZero3 = coresizer_message_winding3Zero;
constexpr auto kZero3Wide = coresizer_message_winding3ZeroWide;
constexpr auto kZero4 = coresizer_message_winding4Zero;
constexpr auto kZero4Wide = coresizer_message_winding4ZeroWide;
constexpr auto kZero4Typo = coresizer_message_winding4ZeroTypo;
constexpr auto kWarningE = coresizer_message_inaccurateE;
constexpr auto kWarningToroid = coresizer_message_inaccurateToroid;
constexpr auto kWarningToroid4 = coresizer_message_inaccurateToroid4;

// [winding - 1][core]
constexpr PassTexts kTexts[4][2] = {
    {{kZero1, kZero1, kWarningE}, {kZero1, kZero1, kWarningToroid}},
    {{kZero2, kZero2, kWarningE}, {kZero2, kZero2, kWarningToroid}},
    {{kZero3Wide, kZero3, kWarningE}, {kZero3, kZero3Wide, kWarningToroid}},
    {{kZero4, kZero4Typo, kWarningE}, {kZero4, kZero4Wide, kWarningToroid4}},
};

// Shows one notice in the window's language.
void notify(TransformerWindow& window, texts::TextId notice) {
  window.showMessage(std::string(texts::text(notice, window.language())));
}

Extended stored(float member) { return ext::fromFloat(member); }

// E core: the margin factor that multiplies the load. 100 W already takes 1.15.
// Toroid: the efficiency that divides it; each band holds its upper bound.
// Above 400 W both use 1.0 and warn.
struct FactorChoice {
  double factor;
  bool warn;
};

FactorChoice chooseFactor(CoreType core, float secondaryPower) {
  const Extended p = stored(secondaryPower);
  const auto w = constants::whole;
  if (core == CoreType::EShaped) {
    if (p < w(100)) return {1.25, false};
    if (p <= w(400)) return {1.15, false};
    return {1.0, true};
  }
  struct Band {
    int upTo;
    double efficiency;
  };
  static constexpr Band kBands[] = {{3, 0.7},   {5, 0.77},  {8, 0.8},    {10, 0.83},
                                    {20, 0.85}, {50, 0.94}, {200, 0.97}, {400, 0.98}};
  for (const Band& band : kBands) {
    if (p <= w(band.upTo)) return {band.efficiency, false};
  }
  return {1.0, true};
}

// The load of all four windings as stored, so that leaving a field again does
// not count its winding twice.
float secondaryLoad(DesignState& s) {
  Extended sum = stored(s.U21) * stored(s.I21);
  for (int k = 2; k <= 4; ++k) sum = sum + stored(s.voltage(k)) * stored(s.current(k));
  return ext::toFloat(sum);
}

// The voltage and current fields of windings 1..4.
struct WindingFields {
  Field voltage;
  Field current;
};
constexpr WindingFields kWindingFields[4] = {
    {kU21Field, kI21Field}, {kU22Field, kI22Field}, {kU23Field, kI23Field}, {kU24Field, kI24Field}};

// Returns false when the pass stopped at a zero check.
bool sizingPass(int k, CoreType core, DesignState& s, TransformerWindow& window,
                char32_t separator) {
  const PassTexts& texts = kTexts[k - 1][core == CoreType::EShaped ? 0 : 1];
  const WindingFields& fields = kWindingFields[k - 1];
  float& u = s.voltage(k);
  float& i = s.current(k);
  const Extended zero;

  ReadField(window, fields.voltage, u, separator);
  if (k == 1 && stored(u) == zero) {
    notify(window, texts.zeroFirst);
    return false;
  }
  ReadField(window, fields.current, i, separator);
  if (k == 1) {
    if (stored(i) == zero) {
      notify(window, texts.zeroFirst);
      return false;
    }
  } else {
    const bool uZero = stored(u) == zero;
    const bool iZero = stored(i) == zero;
    if (!uZero && iZero) {
      notify(window, texts.zeroFirst);
      return false;
    }
    if (uZero && !iZero) {
      notify(window, texts.zeroSecond);
      return false;
    }
  }

  s.SecondaryPower = secondaryLoad(s);

  const FactorChoice choice = chooseFactor(core, s.SecondaryPower);
  s.CoreFactor = choice.factor;
  if (choice.warn) notify(window, texts.accuracyWarning);

  const Extended load = stored(s.SecondaryPower);
  const Extended factor = ext::fromDouble(s.CoreFactor);
  s.DesignPower = ext::toFloat(core == CoreType::EShaped ? load * factor : load / factor);
  window.setFieldText(kDesignPowerField, FormatGeneral(s.DesignPower, 5, separator));

  const Extended areaCoefficient =
      core == CoreType::EShaped ? constants::onePoint25() : constants::kPoint8;
  s.RequiredArea = ext::toFloat(ext::sqrt(stored(s.DesignPower)) * areaCoefficient);
  window.setFieldText(kRequiredAreaField, FormatGeneral(s.RequiredArea, 3, separator));
  return true;
}

}  // namespace

void windingExit(int winding, DesignState& state, TransformerWindow& window, char32_t separator) {
  if (winding < 1 || winding > 4) throw std::out_of_range("winding number");
  if (window.isRadioSelected(1)) {
    if (!sizingPass(winding, CoreType::EShaped, state, window, separator)) return;
  }
  if (window.isRadioSelected(2)) sizingPass(winding, CoreType::Toroid, state, window, separator);
}

}  // namespace coresizer
