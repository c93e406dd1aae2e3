// A long text committed at once into U 2.1 (an input method's commit, as a phone
// keyboard's clipboard button sends it) and the same text typed into the twin. The
// filter's cost should grow with the text's length, not with its square.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <memory>
#include <string>

#include "TForm1.h"
#include "coresizer/KeyFilter.h"
#include "coresizer/Transformer.h"
#include "windowkit/EditBox.h"
#include "windowkit/testing/RecordingBoxes.h"

namespace {

// Half digits, then a decimal point and digits with a decimal mark in every five
// characters (the filter swallows all but the first) and now and then a letter.
QString committedText(int length) {
  QString text;
  text.reserve(length);
  for (int i = 0; i < length; ++i) {
    if (i == length / 2 || (i > length / 2 && i % 5 == 0)) {
      text += QLatin1Char(i % 2 == 0 ? '.' : ',');
    } else if (i % 97 == 50) {
      text += QLatin1Char('x');
    } else {
      text += QChar(u'0' + i % 10);
    }
  }
  return text;
}

void desktopCommit(benchmark::State& state) {
  windowkit::testing::RecordingBoxes boxes;
  coresizer::ui::TForm1 form(boxes);
  auto* field = form.findChild<windowkit::EditBox*>(QStringLiteral("Edit1"));
  const QString text = committedText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    field->clear();
    state.ResumeTiming();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
  }
  state.counters["kept"] = static_cast<double>(field->text().size());
  state.SetComplexityN(state.range(0));
}

// The calculation code's whole-run filter alone, as the page calls it.
void filterKeys(benchmark::State& state) {
  const std::u32string keys = committedText(static_cast<int>(state.range(0))).toStdU32String();
  for (auto _ : state) benchmark::DoNotOptimize(coresizer::FilterKeys("", keys, U','));
  state.SetComplexityN(state.range(0));
}

void twinType(benchmark::State& state) {
  coresizer::Transformer transformer;
  const std::u32string keys = committedText(static_cast<int>(state.range(0))).toStdU32String();
  std::string field;
  for (auto _ : state) {
    field.clear();
    transformer.typeKeys(1, field, keys);
    benchmark::DoNotOptimize(field);
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(desktopCommit)
    ->Arg(16000)
    ->Arg(32767)
    ->Arg(64000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(filterKeys)
    ->Arg(16000)
    ->Arg(32767)
    ->Arg(64000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(twinType)
    ->Arg(16000)
    ->Arg(32767)
    ->Arg(64000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
