#include "coresizer/FieldReading.h"

#include "coresizer/NumberText.h"

namespace coresizer {

void storeNumber(std::string_view text, float& member, char32_t separator) {
  const float stored = ext::toFloat(ParseNumber(text, separator));  // overflow throws
  member = stored;
}

void ReadField(TransformerWindow& window, int edit, float& member, char32_t separator) {
  if (window.fieldText(edit).empty()) window.setFieldText(edit, "0");  // the user sees the 0
  storeNumber(window.fieldText(edit), member, separator);
}

}  // namespace coresizer
