#include "ReplaySession.h"

#include "RecordDump.h"
#include "coresizer/Utf8.h"
#include "scenario/ScenarioText.h"

namespace coresizer::replay {

std::string ReplaySession::fieldText(int edit) const { return fields_[edit]; }

void ReplaySession::setFieldText(int edit, const std::string& text) {
  fields_[edit] = text;
  *output_ += "write\tEdit" + std::to_string(edit) + '\t' + scenario::escapeText(text) + '\n';
}

bool ReplaySession::isRadioSelected(int radio) const { return radio == selectedRadio_; }

void ReplaySession::showMessage(const std::string& text) {
  *output_ += "message\t" + scenario::escapeText(text) + '\n';
}

void ReplaySession::showError(const std::string& text) {
  *output_ += "error\t" + scenario::escapeText(text) + '\n';
}

void ReplaySession::run(const ScenarioEvent& event, std::string& output) {
  output_ = &output;
  using Kind = ScenarioEvent::Kind;
  switch (event.kind) {
    case Kind::Separator: transformer_.setDecimalSeparator(event.separator); break;
    case Kind::Core: selectedRadio_ = event.number; break;
    case Kind::Set: fields_[event.edit] = event.text; break;
    case Kind::Type:
      transformer_.typeKeys(event.edit, fields_[event.edit], decodeUtf8(event.text));
      break;
    case Kind::Exit: transformer_.fieldExit(event.edit, *this); break;
    case Kind::Click:
      if (event.number == 2) transformer_.bitBtn2Click(*this);
      if (event.number == 3) transformer_.bitBnt3Click(*this);
      break;
    case Kind::Get:
      output += "text\tEdit" + std::to_string(event.edit) + '\t' +
                scenario::escapeText(fields_[event.edit]) + '\n';
      break;
    case Kind::Dump: output += recordDump(transformer_.state()); break;
  }
  output_ = nullptr;
}

}  // namespace coresizer::replay
