#include "coresizer/FieldClearing.h"

namespace coresizer {

void BitBnt3Click(TransformerWindow& window) {
  // Edit14 shows the fixed primary voltage and keeps it.
  static constexpr int kClearedFields[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
  for (int edit : kClearedFields) window.setFieldText(edit, "");
}

}  // namespace coresizer
