#include "PhoneLayout.h"

#include <algorithm>
#include <map>

namespace web {
namespace {

int right(const PageControl& c) { return c.left + c.width; }
int bottom(const PageControl& c) { return c.top + c.height; }
bool isField(const PageControl& c) {
  return c.kind == ControlKind::Edit;  // read-only result fields too
}
bool onOneRow(const PageControl& a, const PageControl& b) {
  return a.top < bottom(b) && b.top < bottom(a);
}
int horizontalOverlap(const PageControl& a, const PageControl& b) {
  return std::min(right(a), right(b)) - std::max(a.left, b.left);
}
bool inside(const PageControl& c, const PageControl& frame) {
  return c.left >= frame.left && c.top >= frame.top && right(c) <= right(frame) &&
         bottom(c) <= bottom(frame);
}
// `below` starts just under `above` and mostly within its width.
bool justBelow(const PageControl& below, const PageControl& above) {
  return below.top >= bottom(above) - 2 && below.top <= bottom(above) + kBelowGap &&
         2 * horizontalOverlap(below, above) >= below.width;
}

class Grouping {
 public:
  explicit Grouping(std::vector<const PageControl*> controls) : controls_(std::move(controls)) {}

  std::vector<PhoneItem> items() {
    for (const PageControl* c : controls_) {
      if (isField(*c)) fields_.push_back(c);
    }
    // Left to right, so that a unit after a unit joins the same field.
    std::vector<const PageControl*> labels;
    for (const PageControl* c : controls_) {
      if (c->kind == ControlKind::Label) labels.push_back(c);
    }
    std::stable_sort(labels.begin(), labels.end(),
                     [](const PageControl* a, const PageControl* b) { return a->left < b->left; });
    for (const PageControl* label : labels) placeLabel(*label);
    std::vector<PhoneItem> items;
    std::map<const PageControl*, bool> taken;
    for (auto& [field, group] : groups_) {
      for (const PageControl* p : group.prompts) taken[p] = true;
      for (const PageControl* u : group.units) taken[u] = true;
    }
    for (const PageControl* c : controls_) {
      if (taken[c]) continue;
      PhoneItem item;
      item.control = c;
      if (isField(*c)) {
        item.kind = PhoneItem::Kind::Field;
        const Group& group = groups_[c];
        item.prompts = group.prompts;
        item.units = group.units;
        int promptWidth = 0;
        for (const PageControl* p : item.prompts) promptWidth = std::max(promptWidth, p->width);
        item.promptAbove = promptWidth > c->width;
      }
      bound(item);
      items.push_back(std::move(item));
    }
    return items;
  }

 private:
  struct Group {
    std::vector<const PageControl*> prompts, units;
  };

  // Nothing lies between the label and the field but the field's own labels.
  bool clearBetween(const PageControl& label, const PageControl& field) const {
    const int from = std::min(right(label), right(field));
    const int to = std::max(label.left, field.left);
    const auto found = groups_.find(&field);
    for (const PageControl* c : controls_) {
      if (c == &label || c == &field || c->kind == ControlKind::Bevel) continue;
      if (found != groups_.end() &&
          (contains(found->second.prompts, c) || contains(found->second.units, c))) {
        continue;
      }
      if (c->left >= from && right(*c) <= to && onOneRow(*c, field) && onOneRow(*c, label)) {
        return false;
      }
    }
    return true;
  }

  // Where the field and the units it has so far end.
  int unitsEnd(const PageControl& field) const {
    int end = right(field);
    const auto found = groups_.find(&field);
    if (found != groups_.end()) {
      for (const PageControl* u : found->second.units) end = std::max(end, right(*u));
    }
    return end;
  }

  static bool contains(const std::vector<const PageControl*>& list, const PageControl* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
  }

  void placeLabel(const PageControl& label) {
    const PageControl* best = nullptr;
    int bestGap = 0;
    bool bestIsPrompt = false;
    for (const PageControl* field : fields_) {
      if (!onOneRow(label, *field) || !clearBetween(label, *field)) continue;
      if (right(label) <= field->left + 2) {
        const int gap = field->left - right(label);
        if (!best || gap <= bestGap) best = field, bestGap = gap, bestIsPrompt = true;
      } else if (label.left >= right(*field) - 2) {
        const int gap = label.left - unitsEnd(*field);
        if (gap <= kUnitGap && (!best || gap < bestGap)) {
          best = field, bestGap = gap, bestIsPrompt = false;
        }
      }
    }
    if (best) {
      (bestIsPrompt ? groups_[best].prompts : groups_[best].units).push_back(&label);
      return;
    }
    for (const PageControl* field : fields_) {
      if (justBelow(label, *field)) {
        groups_[field].units.push_back(&label);
        return;
      }
    }
  }

  void bound(PhoneItem& item) {
    std::vector<const PageControl*> members = item.prompts;
    members.push_back(item.control);
    members.insert(members.end(), item.units.begin(), item.units.end());
    item.left = item.top = 1 << 30;
    item.right = item.bottom = -(1 << 30);
    for (const PageControl* c : members) {
      item.left = std::min(item.left, c->left);
      item.top = std::min(item.top, c->top);
      item.right = std::max(item.right, web::right(*c));
      item.bottom = std::max(item.bottom, web::bottom(*c));
    }
    // The units read in the order they stand, left to right.
    std::stable_sort(item.units.begin(), item.units.end(),
                     [](const PageControl* a, const PageControl* b) { return a->left < b->left; });
  }

  std::vector<const PageControl*> controls_;
  std::vector<const PageControl*> fields_;
  std::map<const PageControl*, Group> groups_;
};

// The units after a row's last field serve the fields before it that have none.
void shareRowUnit(PhoneRow& row) {
  const auto last = std::find_if(row.rbegin(), row.rend(), [](const PhoneItem& item) {
    return item.kind == PhoneItem::Kind::Field;
  });
  if (last == row.rend() || last->units.empty()) return;
  for (PhoneItem& item : row) {
    if (item.kind == PhoneItem::Kind::Field && item.units.empty() && &item != &*last) {
      item.sharedUnits = last->units;
    }
  }
}

std::vector<PhoneRow> rowsOf(std::vector<PhoneItem> items) {
  std::stable_sort(items.begin(), items.end(), [](const PhoneItem& a, const PhoneItem& b) {
    return a.top != b.top ? a.top < b.top : a.left < b.left;
  });
  std::vector<PhoneRow> rows;
  int rowBottom = 0;
  for (PhoneItem& item : items) {
    if (rows.empty() || item.top >= rowBottom) {
      rows.emplace_back();
      rowBottom = item.bottom;
    }
    rows.back().push_back(std::move(item));
  }
  for (PhoneRow& row : rows) {
    std::stable_sort(row.begin(), row.end(),
                     [](const PhoneItem& a, const PhoneItem& b) { return a.left < b.left; });
    shareRowUnit(row);
  }
  return rows;
}

}  // namespace

std::vector<PhoneRow> phoneRows(const PageWindow& window, const std::string& parentId) {
  std::vector<const PageControl*> own, bevels;
  for (const PageControl& c : window.controls) {
    if (c.parentId != parentId) continue;
    (c.kind == ControlKind::Bevel ? bevels : own).push_back(&c);
  }
  // Each control belongs to the smallest bevel around it, if any.
  std::map<const PageControl*, std::vector<const PageControl*>> framed;
  std::vector<const PageControl*> loose;
  for (const PageControl* c : own) {
    const PageControl* frame = nullptr;
    for (const PageControl* bevel : bevels) {
      if (inside(*c, *bevel) &&
          (!frame || bevel->width * bevel->height < frame->width * frame->height)) {
        frame = bevel;
      }
    }
    (frame ? framed[frame] : loose).push_back(c);
  }
  std::vector<PhoneItem> items = Grouping(loose).items();
  for (const PageControl* bevel : bevels) {
    PhoneItem section;
    section.kind = PhoneItem::Kind::Section;
    section.control = bevel;
    section.rows = rowsOf(Grouping(framed[bevel]).items());
    section.left = bevel->left;
    section.top = bevel->top;
    section.right = right(*bevel);
    section.bottom = bottom(*bevel);
    items.push_back(std::move(section));
  }
  return rowsOf(std::move(items));
}

}  // namespace web
