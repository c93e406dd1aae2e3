#include "Differential.h"

#include <cstdio>

#include "CaseGenerator.h"
#include "Digest.h"
#if defined(__x86_64__)
#include "X87.h"
#endif

namespace ext::testing {

std::uint64_t digestOfOurs(Operation op, std::uint64_t seed, std::uint64_t count) {
  CaseGenerator generator(op, seed);
  Digest digest;
  for (std::uint64_t i = 0; i < count; ++i) digest.add(evaluate(op, generator.next()));
  return digest.value();
}

#if defined(__x86_64__)
namespace {
std::string describe(const Case& c, const Outcome& ours, const Outcome& x87) {
  char text[256];
  std::snprintf(text, sizeof text,
                "a=%04X:%016llX b=%04X:%016llX raw=%016llX ours=%04X:%016llX/%02X "
                "x87=%04X:%016llX/%02X",
                c.a.signExp, static_cast<unsigned long long>(c.a.significand), c.b.signExp,
                static_cast<unsigned long long>(c.b.significand),
                static_cast<unsigned long long>(c.raw), ours.high,
                static_cast<unsigned long long>(ours.low), ours.flags, x87.high,
                static_cast<unsigned long long>(x87.low), x87.flags);
  return text;
}
}  // namespace

DifferentialReport compareWithX87(Operation op, std::uint64_t seed, std::uint64_t count) {
  CaseGenerator generator(op, seed);
  Digest digest;
  DifferentialReport report;
  for (std::uint64_t i = 0; i < count; ++i) {
    Case c = generator.next();
    Outcome ours = evaluate(op, c);
    Outcome x87 = evaluateOnX87(op, c);
    digest.add(ours);
    for (int bit = 0; bit < 6; ++bit) report.raised[bit] += (x87.flags >> bit) & 1;
    bool same = ours.low == x87.low && ours.high == x87.high &&
                (ours.flags & kComparedFlags) == (x87.flags & kComparedFlags);
    if (!same) {
      ++report.differences;
      if (report.firstDifferences.size() < 10)
        report.firstDifferences.push_back(describe(c, ours, x87));
    }
  }
  report.cases = count;
  report.digest = digest.value();
  return report;
}
#endif

}  // namespace ext::testing
