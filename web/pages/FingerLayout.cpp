#include "FingerLayout.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace web {
namespace {

// A panel's border (page.css): its controls stand inside it.
constexpr int kPanelBorder = 1;

bool isTarget(const PageControl& c) {
  return c.kind == ControlKind::Button || c.kind == ControlKind::SpeedButton ||
         c.kind == ControlKind::RadioButton;
}
bool isFrame(const PageControl& c) {
  return c.kind == ControlKind::Panel || c.kind == ControlKind::Bevel;
}

// A control's box in the client area's coordinates.
struct Box {
  int left, top, width, height;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
};

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}
bool inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

// The boxes of the controls in the client area, a panel's controls inside its border.
std::vector<Box> clientBoxes(const std::vector<PageControl>& controls) {
  std::map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < controls.size(); ++i) index[controls[i].id] = i;
  std::vector<Box> boxes(controls.size());
  std::vector<bool> done(controls.size(), false);
  // A control's parent may come after it in the table: each box is found through its parents.
  auto boxOf = [&](auto& self, std::size_t i) -> const Box& {
    if (!done[i]) {
      const PageControl& c = controls[i];
      Box box{c.left, c.top, c.width, c.height};
      if (!c.parentId.empty()) {
        const Box& parent = self(self, index.at(c.parentId));
        box.left += parent.left + kPanelBorder;
        box.top += parent.top + kPanelBorder;
      }
      boxes[i] = box;
      done[i] = true;
    }
    return boxes[i];
  };
  for (std::size_t i = 0; i < controls.size(); ++i) boxOf(boxOf, i);
  return boxes;
}

// A band of rows that hold buttons, and what it is stretched by.
struct Row {
  int top, bottom, stretch;
};

// The rows of the buttons, top to bottom: each button's band, overlapping bands
// joined; a row is stretched by what its lowest button lacks of a finger.
std::vector<Row> buttonRows(const std::vector<PageControl>& controls,
                            const std::vector<Box>& boxes) {
  std::vector<Row> bands;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!isTarget(controls[i])) continue;
    if (boxes[i].width < kFingerSize) {
      throw std::runtime_error(controls[i].id + " is narrower than a finger");
    }
    bands.push_back({boxes[i].top, boxes[i].bottom(), std::max(0, kFingerSize - boxes[i].height)});
  }
  std::sort(bands.begin(), bands.end(), [](const Row& a, const Row& b) { return a.top < b.top; });
  std::vector<Row> rows;
  for (const Row& band : bands) {
    if (!rows.empty() && band.top < rows.back().bottom) {
      rows.back().bottom = std::max(rows.back().bottom, band.bottom);
      rows.back().stretch = std::max(rows.back().stretch, band.stretch);
    } else {
      rows.push_back(band);
    }
  }
  return rows;
}

// Where a designed height `y` of the client area comes to stand: below every
// stretched row that ends at or above it.
class VerticalMap {
 public:
  explicit VerticalMap(std::vector<Row> rows) : rows_(std::move(rows)) {}

  int operator()(int y) const {
    int moved = y;
    for (const Row& row : rows_) {
      if (row.bottom <= y) moved += row.stretch;
    }
    return moved;
  }

  // The stretch of the row a button's band lies in.
  int stretchOf(const Box& button) const {
    for (const Row& row : rows_) {
      if (button.top >= row.top && button.bottom() <= row.bottom) return row.stretch;
    }
    return 0;
  }

 private:
  std::vector<Row> rows_;
};

// Faults of the new places that the stretch must never make.
void checkPlaces(const PageWindow& window, int clientHeight, const std::vector<Box>& designed,
                 const std::vector<Box>& placed) {
  const std::vector<PageControl>& controls = window.controls;
  const Box client{0, 0, window.clientWidth, clientHeight};
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (inside(designed[i], {0, 0, window.clientWidth, window.clientHeight}) &&
        !inside(placed[i], client)) {
      throw std::runtime_error(window.id + ": " + controls[i].id +
                               " leaves its window on a touch screen");
    }
    if (isTarget(controls[i]) && placed[i].height < kFingerSize) {
      throw std::runtime_error(controls[i].id + " is lower than a finger");
    }
    for (std::size_t j = 0; j < controls.size(); ++j) {
      if (i == j) continue;
      if (!isFrame(controls[j]) && !isFrame(controls[i]) && j > i &&
          !overlap(designed[i], designed[j]) && overlap(placed[i], placed[j])) {
        throw std::runtime_error(window.id + ": " + controls[i].id + " runs into " +
                                 controls[j].id + " on a touch screen");
      }
      if (isFrame(controls[j]) && inside(designed[i], designed[j]) &&
          !inside(placed[i], placed[j])) {
        throw std::runtime_error(window.id + ": " + controls[i].id + " leaves " + controls[j].id +
                                 " on a touch screen");
      }
    }
  }
}

}  // namespace

PageWindow fingerSized(const PageWindow& designed) {
  const std::vector<Box> boxes = clientBoxes(designed.controls);
  const VerticalMap map(buttonRows(designed.controls, boxes));

  // Every control moves with its top; a button grows by its row's stretch.
  std::vector<Box> placed = boxes;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    placed[i].top = map(boxes[i].top);
    if (isTarget(designed.controls[i])) placed[i].height += map.stretchOf(boxes[i]);
  }
  // A frame grows with the rows it spans when anything inside it moves in it or grows.
  for (std::size_t f = 0; f < boxes.size(); ++f) {
    if (!isFrame(designed.controls[f])) continue;
    bool changes = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (i == f || !inside(boxes[i], boxes[f])) continue;
      const bool moves = placed[i].top - placed[f].top != boxes[i].top - boxes[f].top;
      const bool grows = isTarget(designed.controls[i]) && placed[i].height != boxes[i].height;
      changes = changes || moves || grows;
    }
    if (changes) placed[f].height = map(boxes[f].bottom()) - placed[f].top;
  }
  PageWindow window = designed;
  window.clientHeight = map(designed.clientHeight);
  checkPlaces(designed, window.clientHeight, boxes, placed);

  std::map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < designed.controls.size(); ++i) index[designed.controls[i].id] = i;
  for (std::size_t i = 0; i < designed.controls.size(); ++i) {
    PageControl& control = window.controls[i];
    const int parentTop =
        control.parentId.empty() ? 0 : placed[index.at(control.parentId)].top + kPanelBorder;
    control.top = placed[i].top - parentTop;
    control.height = placed[i].height;
  }
  return window;
}

}  // namespace web
