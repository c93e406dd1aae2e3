#include "RecordDump.h"

#include <cstdio>

#include "scenario/ScenarioText.h"

namespace coresizer::replay {
namespace {

std::string hexFloat(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%a", value);
  return buffer;
}

}  // namespace

std::string recordDump(const DesignState& s) {
  std::string out;
  const auto line = [&](const char* name, double value) {
    out += std::string("member\t") + name + '\t' + hexFloat(value) + '\n';
  };
  line("U21", s.U21), line("U22", s.U22), line("U23", s.U23), line("U24", s.U24);
  line("I21", s.I21), line("I22", s.I22), line("I23", s.I23), line("I24", s.I24);
  line("SecondaryPower", s.SecondaryPower);
  line("CoreFactor", s.CoreFactor);
  line("DesignPower", s.DesignPower);
  line("CoreArea", s.CoreArea);
  line("RequiredArea", s.RequiredArea);
  line("CoreA", s.CoreA), line("CoreB", s.CoreB);
  line("I1", s.I1), line("W1", s.W1), line("D1", s.D1);
  line("W21", s.W21), line("W22", s.W22), line("W23", s.W23), line("W24", s.W24);
  line("D21", s.D21), line("D22", s.D22), line("D23", s.D23), line("D24", s.D24);
  out += "member\tVerdict\t" + scenario::escapeText(s.Verdict) + '\n';
  return out;
}

}  // namespace coresizer::replay
