#include "TransformerSession.h"

#include "coresizer/KeyFilter.h"
#include "coresizer/Utf8.h"

namespace coresizer::testing {

void TransformerSession::type(int edit, const std::u32string& keys) {
  std::string text = window.fieldText(edit);
  for (char32_t key : keys) {
    const auto passed = transformer.filterKey(text, key);
    if (!passed) continue;
    if (*passed == kBackspace) {
      dropLastCodePoint(text);
    } else {
      text += encodeUtf8(*passed);
    }
  }
  window.put(edit, text);
}

}  // namespace coresizer::testing
