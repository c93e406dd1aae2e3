// The five calculation dialogs share one frame: a column of rows (prompt, edit box,
// unit) and Button1 below them. Each dialog's table is that frame filled in with
// what differs.
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "tankcalc/Dialogs.h"
#include "tankcalc/layout/Windows.h"

namespace tankcalc::layout {
namespace {

using namespace ::layout;

// One row of a dialog: its prompt, its edit box (EditI in row I) and its unit.
struct DialogField {
  const char* promptName;
  const char* promptText;
  int promptWidth;
  const char* unitName;
  const char* unitText;
  int unitWidth;
  bool editHasOwnFont = false;  // the edit box carries its own regular black font
};

constexpr DialogField field(const char* prompt, const char* text, int width, const char* unit,
                            const char* unitText, int unitWidth) {
  return {prompt, text, width, unit, unitText, unitWidth};
}

// A row whose edit box has its own font.
constexpr DialogField ownFontField(const char* prompt, const char* text, int width,
                                   const char* unit, const char* unitText, int unitWidth) {
  return {prompt, text, width, unit, unitText, unitWidth, true};
}

struct DialogDesign {
  int form;  // 2..6: FormN
  const char* caption;
  int left, top;
  int clientHeight;
  std::span<const DialogField> fields;
  bool buttonFirstInTabOrder;  // otherwise Button1 follows the edit boxes
};

constexpr DialogDesign design(int form, const char* caption, int left, int top, int height,
                              std::span<const DialogField> fields, bool buttonFirst) {
  return {form, caption, left, top, height, fields, buttonFirst};
}

constexpr std::array kForm2Fields{
    field("Label1", "Введите сюда значение частоты :", 203, "Label2", "килогерц", 65),
    field("Label3", "Введите сюда значение емкости :", 205, "Label4", "пикофарад", 66),
};

constexpr std::array kForm3Fields{
    field("Label1", "Введите значение частоты :", 185, "Label2", "килогерц", 65),
    field("Label3", "Введете значение индуктивности :", 209, "Label4", "микрогенри", 72),
};

constexpr std::array kForm4Fields{
    field("Label1", "Введите значение емкости :", 171, "Label3", "нанофарад", 66),
    field("Label2", "Введите значение индуктивности :", 209, "Label4", "микрогенри", 72),
};

constexpr std::array kForm5Fields{
    ownFontField("Label1", "Введите значение индуктивности :", 209, "Label4", "микрогенри", 72),
    ownFontField("Label2", "Введите диаметр намотки :", 166, "Label5", "мм", 19),
    ownFontField("Label3", "Введите диаметр провода :", 165, "Label6", "мм", 19),
    field("Label7", "Предполагаемый шаг намотки :", 192, "Label8", "мм", 19),
};

constexpr std::array kForm6Fields{
    field("Label1", "Введите длину намотки :", 150, "Label4", "мм", 19),
    field("Label2", "Введите диаметр катушки :", 165, "Label5", "мм", 19),
    field("Label3", "Введите число витков катушки :", 194, "Label6", "витков", 42),
};

constexpr std::array kDialogs{
    design(2, "Расчет индуктивности", 7, 323, 91, kForm2Fields, false),
    design(3, "Расчет емкости", 230, 176, 91, kForm3Fields, true),
    design(4, "Расчет частоты резонанса контура", 10, 307, 90, kForm4Fields, true),
    design(5, "Расчет числа витков однослойной катушки", 226, 13, 135, kForm5Fields, true),
    design(6, "Расчет индуктивности однослойной катушки", 191, 102, 110, kForm6Fields, true),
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

std::vector<ControlRow> frameControls(const DialogDesign& design) {
  const int fields = static_cast<int>(design.fields.size());
  const int firstEditTab = design.buttonFirstInTabOrder ? 1 : 0;
  std::vector<ControlRow> controls;
  for (int i = 0; i < fields; ++i) {
    const DialogField& field = design.fields[static_cast<std::size_t>(i)];
    const char* editName = kEditNames.at(static_cast<std::size_t>(i));
    const int top = kRowTop + kRowPitch * i;
    controls.push_back({.name = field.promptName,
                        .kind = ControlKind::Label,
                        .place = {kPromptLeft, top, field.promptWidth, kLabelHeight},
                        .text = field.promptText,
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
                        .accessibleName = field.promptText,
                        .autoSelect = true});
    controls.push_back({.name = field.unitName,
                        .kind = ControlKind::Label,
                        .place = {kUnitLeft, top, field.unitWidth, kLabelHeight},
                        .text = field.unitText,
                        .font = kLabelFont,
                        .colour = Colour::Black});
  }
  controls.push_back(
      {.name = "Button1",
       .kind = ControlKind::Button,
       .place = {kButtonLeft, kRowTop + kRowPitch * fields, kButtonWidth, kButtonHeight},
       .text = tankcalc::invitationCaption(design.form),
       .tabOrder = design.buttonFirstInTabOrder ? 0 : fields});
  return controls;
}

// The tables, made once from the designs and kept for the program's lifetime.
struct DialogTables {
  std::array<std::vector<ControlRow>, kDialogs.size()> controls;
  std::array<WindowLayout, kDialogs.size()> windows;

  DialogTables() : windows{} {
    for (std::size_t i = 0; i < kDialogs.size(); ++i) {
      const DialogDesign& design = kDialogs[i];
      controls[i] = frameControls(design);
      windows[i] = {.name = kDialogNames.at(i),
                    .caption = design.caption,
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

const DialogTables& tables() {
  static const DialogTables made;
  return made;
}

}  // namespace

std::span<const WindowLayout> dialogs() { return tables().windows; }

const WindowLayout& dialog(int form) {
  for (std::size_t i = 0; i < kDialogs.size(); ++i) {
    if (kDialogs[i].form == form) return tables().windows[i];
  }
  throw std::out_of_range("no dialog Form" + std::to_string(form));
}

}  // namespace tankcalc::layout
