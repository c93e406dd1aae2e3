// The five calculation dialogs share one frame: a column of rows (prompt, edit box,
// unit) and Button1 below them. Each dialog's table is that frame filled in with
// what differs: its places here, its texts from the dialog's record (tankcalc/Dialogs.h)
// in the language asked for.
#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "tankcalc/Dialogs.h"
#include "tankcalc/layout/Windows.h"

namespace tankcalc::layout {
namespace {

using namespace ::layout;

// The place of one row of a dialog (its texts are the dialog record's): its prompt,
// its edit box (EditI in row I) and its unit.
struct FieldPlace {
  const char* promptName;
  int promptWidth;
  const char* unitName;
  int unitWidth;
  bool editHasOwnFont = false;  // the edit box carries its own regular black font
};

constexpr FieldPlace field(const char* prompt, int width, const char* unit, int unitWidth) {
  return {prompt, width, unit, unitWidth};
}

// A row whose edit box has its own font.
constexpr FieldPlace ownFontField(const char* prompt, int width, const char* unit, int unitWidth) {
  return {prompt, width, unit, unitWidth, true};
}

struct DialogDesign {
  int form;  // 2..6: FormN
  int left, top;
  int clientHeight;
  std::span<const FieldPlace> fields;
  bool buttonFirstInTabOrder;  // otherwise Button1 follows the edit boxes
};

constexpr DialogDesign design(int form, int left, int top, int height,
                              std::span<const FieldPlace> fields, bool buttonFirst) {
  return {form, left, top, height, fields, buttonFirst};
}

constexpr std::array kForm2Fields{
    field("Label1", 203, "Label2", 65),
    field("Label3", 205, "Label4", 66),
};

constexpr std::array kForm3Fields{
    field("Label1", 185, "Label2", 65),
    field("Label3", 209, "Label4", 72),
};

constexpr std::array kForm4Fields{
    field("Label1", 171, "Label3", 66),
    field("Label2", 209, "Label4", 72),
};

constexpr std::array kForm5Fields{
    ownFontField("Label1", 209, "Label4", 72),
    ownFontField("Label2", 166, "Label5", 19),
    ownFontField("Label3", 165, "Label6", 19),
    field("Label7", 192, "Label8", 19),
};

constexpr std::array kForm6Fields{
    field("Label1", 150, "Label4", 19),
    field("Label2", 165, "Label5", 19),
    field("Label3", 194, "Label6", 42),
};

constexpr std::array kDialogs{
    design(2, 7, 323, 91, kForm2Fields, false),   design(3, 230, 176, 91, kForm3Fields, true),
    design(4, 10, 307, 90, kForm4Fields, true),   design(5, 226, 13, 135, kForm5Fields, true),
    design(6, 191, 102, 110, kForm6Fields, true),
};

constexpr std::array kDialogNames{"Form2", "Form3", "Form4", "Form5", "Form6"};

// The frame every dialog shares, in 96-dpi pixels.
constexpr int kClientWidth = 401;
constexpr int kFontPixels = 11;
constexpr int kRowTop = 8;
constexpr int kRowPitch = 24;
constexpr int kPromptLeft = 8;
constexpr int kLabelHeight = 13;
constexpr int kEditLeft = 232;
constexpr int kEditWidth = 81;
constexpr int kEditHeight = 17;
constexpr int kUnitLeft = 320;
constexpr int kButtonLeft = 8;
constexpr int kButtonWidth = 385;
constexpr int kButtonHeight = 25;

constexpr std::array kEditNames{"Edit1", "Edit2", "Edit3", "Edit4"};

constexpr Font kLabelFont{kFontPixels, FontStyle::Bold};
constexpr Font kOwnEditFont{kFontPixels, FontStyle::Regular};

std::vector<ControlRow> frameControls(const DialogDesign& design, texts::Language language) {
  const tankcalc::DialogRecord& record = tankcalc::dialogRecord(design.form);
  if (record.fields.size() != design.fields.size()) {
    throw std::logic_error("Form" + std::to_string(design.form) +
                           ": the layout places another number of fields than the dialog has");
  }
  const auto text = [language](texts::TextId id) { return texts::text(id, language).data(); };
  const int fields = static_cast<int>(design.fields.size());
  const int firstEditTab = design.buttonFirstInTabOrder ? 1 : 0;
  std::vector<ControlRow> controls;
  for (int i = 0; i < fields; ++i) {
    const FieldPlace& field = design.fields[static_cast<std::size_t>(i)];
    const char* promptText = text(record.fields[static_cast<std::size_t>(i)].prompt);
    const char* unitText = text(record.fields[static_cast<std::size_t>(i)].unit);
    const char* editName = kEditNames.at(static_cast<std::size_t>(i));
    const int top = kRowTop + kRowPitch * i;
    controls.push_back({.name = field.promptName,
                        .kind = ControlKind::Label,
                        .place = {kPromptLeft, top, field.promptWidth, kLabelHeight},
                        .text = promptText,
                        .font = kLabelFont,
                        .colour = Colour::Black});
    // A screen reader names each field by its prompt.
    controls.push_back({.name = editName,
                        .kind = ControlKind::Edit,
                        .place = {kEditLeft, top, kEditWidth, kEditHeight},
                        .text = "0",
                        .font = field.editHasOwnFont ? kOwnEditFont : Font{},
                        .colour = field.editHasOwnFont ? Colour::Black : Colour::WindowText,
                        .tabOrder = firstEditTab + i,
                        .accessibleName = promptText,
                        .autoSelect = true});
    controls.push_back({.name = field.unitName,
                        .kind = ControlKind::Label,
                        .place = {kUnitLeft, top, field.unitWidth, kLabelHeight},
                        .text = unitText,
                        .font = kLabelFont,
                        .colour = Colour::Black});
  }
  controls.push_back(
      {.name = "Button1",
       .kind = ControlKind::Button,
       .place = {kButtonLeft, kRowTop + kRowPitch * fields, kButtonWidth, kButtonHeight},
       .text = text(record.invitation),
       .tabOrder = design.buttonFirstInTabOrder ? 0 : fields});
  return controls;
}

// The tables of one language, made from the designs when first asked for and kept for
// the program's lifetime.
struct DialogTables {
  std::array<std::vector<ControlRow>, kDialogs.size()> controls;
  std::array<WindowLayout, kDialogs.size()> windows;

  explicit DialogTables(texts::Language language) : windows{} {
    for (std::size_t i = 0; i < kDialogs.size(); ++i) {
      const DialogDesign& design = kDialogs[i];
      controls[i] = frameControls(design, language);
      windows[i] = {
          .name = kDialogNames.at(i),
          .caption = texts::text(tankcalc::dialogRecord(design.form).caption, language).data(),
          .position = WindowPosition::Designed,
          .left = design.left,
          .top = design.top,
          .width = kClientWidth,
          .height = design.clientHeight,
          .fixedSize = true,
          .fontPixels = kFontPixels,
          .colours = WindowColours::Light,
          // The first control of the tab order.
          .activeControl = design.buttonFirstInTabOrder ? "Button1" : "Edit1",
          .controls = controls[i]};
    }
  }
};

const DialogTables& tables(texts::Language language) {
  static std::array<std::unique_ptr<const DialogTables>, texts::kLanguages.size()> made;
  auto& tables = made.at(static_cast<std::size_t>(language));
  if (!tables) tables = std::make_unique<const DialogTables>(language);
  return *tables;
}

}  // namespace

std::span<const WindowLayout> dialogs(texts::Language language) { return tables(language).windows; }

const WindowLayout& dialog(int form, texts::Language language) {
  for (std::size_t i = 0; i < kDialogs.size(); ++i) {
    if (kDialogs[i].form == form) return tables(language).windows[i];
  }
  throw std::out_of_range("no dialog Form" + std::to_string(form));
}

}  // namespace tankcalc::layout
