// The resonance condition f = 1 / (2 pi sqrt(L C)) solved for each of its three
// quantities (Form2, Form3, Form4). Arguments and results are the stored values;
// each store may fail with FloatOverflow.
#pragma once

#include "tankcalc/Real6.h"

namespace tankcalc {

// Form2: frequency in kHz, capacitance in pF -> inductance in microhenries.
Real6 inductanceMicrohenries(Real6 frequencyKhz, Real6 capacitancePf);
// Form3: frequency in kHz, inductance in microhenries -> capacitance in nF.
Real6 capacitanceNanofarads(Real6 frequencyKhz, Real6 inductanceUh);
// Form4: capacitance in nF, inductance in microhenries -> frequency in kHz.
Real6 resonantFrequencyKhz(Real6 capacitanceNf, Real6 inductanceUh);

}  // namespace tankcalc
