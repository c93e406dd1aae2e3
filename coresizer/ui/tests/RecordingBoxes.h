// Message boxes that record their texts instead of opening, so no test blocks.
#pragma once

#include <QStringList>

#include "MessageBoxes.h"

namespace coresizer {

class RecordingBoxes final : public MessageBoxes {
 public:
  void showMessage(const QString& text) override { messages << text; }
  void showError(const QString& text) override { errors << text; }

  QStringList messages;
  QStringList errors;
};

}  // namespace coresizer
