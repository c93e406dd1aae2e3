# shellcheck shell=bash disable=SC2034  # the variables are for the scripts that source it
# What the scripts find the programs' windows by, as the layout tables give it:
# the program titles (the application name a screen reader sees), the desktop ids,
# the main windows' captions and sizes (tankcalc's client size, coresizer's outer
# size) and Form2's caption. The texts come from the text catalogue of the language
# the programs are started in: WINDOW_NAMES_LANGUAGE (ru, the designed language,
# unless set; en for LANGUAGE=en), read from texts/po/LANG.po by the id each line
# names. The layout tables' test proves every line equal to the tables in every
# language. Sourced by the shell scripts; the Python ones read the same lines.
window_names_catalogue="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/texts/po/${WINDOW_NAMES_LANGUAGE:-ru}.po"
[ -r "$window_names_catalogue" ] || {
  echo "window-names.sh: no catalogue $window_names_catalogue" >&2
  return 1
}
# The msgstr of the entry whose msgctxt is ID, its escapes undone.
catalogue_text() {
  awk -v id="$1" '
    function unquote(s) {
      sub(/^[a-z]* *"/, "", s); sub(/"$/, "", s)
      gsub(/\\"/, "\"", s); gsub(/\\\\/, "\\", s)
      return s
    }
    $0 == "msgctxt \"" id "\"" { found = 1; next }
    found && /^msgstr / { text = unquote($0); reading = 1; next }
    reading && /^"/ { text = text unquote($0); next }
    reading { print text; reading = 0; exit }
    END { if (reading && text != "") print text }
  ' "$window_names_catalogue"
}
tankcalc_title=$(catalogue_text tankcalc.title)
tankcalc_desktop_id="ru.radiocalc.tankcalc"
tankcalc_main_caption=$(catalogue_text tankcalc.form1.caption)
tankcalc_main_size="370x313"
tankcalc_form2_caption=$(catalogue_text tankcalc.form2.caption)
coresizer_title=$(catalogue_text coresizer.title)
coresizer_desktop_id="ru.radiocalc.coresizer"
coresizer_main_caption=$(catalogue_text coresizer.form1.caption)
coresizer_main_size="582x435"
