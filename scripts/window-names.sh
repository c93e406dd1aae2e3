# shellcheck shell=bash disable=SC2034  # the variables are for the scripts that source it
# What the scripts find the programs' windows by, as the layout tables give it:
# the program titles (the application name a screen reader sees), the desktop ids,
# the main windows' captions and sizes (tankcalc's client size, coresizer's outer
# size) and Form2's caption. The layout tables' test proves every line equal to the
# tables. Sourced by the shell scripts; the Python ones read the same lines.
tankcalc_title="Расчеты контуров"
tankcalc_desktop_id="ru.radiocalc.tankcalc"
tankcalc_main_caption="/K.Zarvoth/ Расчет контуров"
tankcalc_main_size="370x313"
tankcalc_form2_caption="Расчет индуктивности"
coresizer_title="Velmo"
coresizer_desktop_id="ru.radiocalc.coresizer"
coresizer_main_caption="КАЛКУЛЯТОР ДЛЯ ВЬIЧИСЛЕНИЕ ТРАНСФАРМАТОРОВ ДО 400 ВАТ"
coresizer_main_size="582x435"
