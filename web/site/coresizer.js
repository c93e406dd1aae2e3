// coresizer's page: typed characters pass the key filter, leaving a field runs
// its exit handler, the buttons run compute, clear and exit; all of it in the
// WebAssembly module, which reads and writes the fields through the operations
// below.
'use strict';

(function () {
  const page = window.CalcPage;
  const desk = document.getElementById('Desk');
  let calc = null;

  const fieldNumber = new Map();  // <input> -> N of EditN
  for (const input of desk.querySelectorAll('input[id^="Edit"]')) {
    fieldNumber.set(input, Number(input.id.slice('Edit'.length)));
  }
  const field = (n) => document.getElementById(`Edit${n}`);
  const kLastFilteredField = 10;

  // The results one handler writes, told to screen readers in one summary once
  // they are shown: each result field's name and its new text.
  let written = null;
  function calculating(handler) {
    written = new Map();
    try {
      handler();
    } finally {
      const results = Array.from(written).filter(([input, text]) => text !== '' &&
        input.classList.contains('result'));
      written = null;
      if (results.length) {
        const summary = results.map(([input, text]) => `${input.getAttribute('aria-label')} ${text}`)
          .join('; ');
        page.perform({ apply: () => page.announce(summary) });
      }
    }
  }

  const operations = {
    fieldText: (n) => page.textOf(field(n)),
    setFieldText: (n, text) => {
      if (written) {
        written.delete(field(n));
        written.set(field(n), text);
      }
      page.write(field(n), text);
    },
    isRadioSelected: (n) => document.getElementById(`RadioButton${n}`).checked,
    showMessage: page.showMessage,
    showError: page.showError,
  };

  // The decimal separator of the browser's language (its first preferred one).
  function readSeparator() {
    const languages = navigator.languages && navigator.languages.length ? navigator.languages : undefined;
    const part = new Intl.NumberFormat(languages).formatToParts(1.5).find((p) => p.type === 'decimal');
    const separator = part ? part.value : '.';
    calc._coresizer_set_separator(separator.codePointAt(0));
    document.body.dataset.separator = separator;
  }

  // Typed characters pass the key filter one by one; pasted and dropped text does not.
  function filterTyped(event) {
    if (!calc || (event.inputType !== 'insertText' && event.inputType !== 'insertCompositionText')) return;
    if (event.data === null) return;
    const input = event.target;
    let passed = '';
    for (const character of event.data) {
      const out = calc.ccall('coresizer_filter_key', 'number', ['string', 'number'],
        [input.value + passed, character.codePointAt(0)]);
      if (out >= 0) passed += String.fromCodePoint(out);
    }
    if (passed === event.data || event.inputType === 'insertCompositionText') return;
    event.preventDefault();
    if (passed) input.setRangeText(passed, input.selectionStart, input.selectionEnd, 'end');
  }
  for (const [input, n] of fieldNumber) {
    if (n <= kLastFilteredField) input.addEventListener('beforeinput', filterTyped);
  }

  // Exit: the focus moved from a field to another control of the window. The
  // focus leaving with the page (another tab or program) or for no control (a
  // click on the window's background) is not one; when it then comes back to
  // another control, the move is complete and the exit runs.
  let leftFor = null;
  function runExit(input) {
    if (calc) calculating(() => calc._coresizer_field_exit(fieldNumber.get(input)));
  }
  desk.addEventListener('focusout', (event) => {
    if (!fieldNumber.has(event.target)) return;
    const next = event.relatedTarget;
    if (next === null) {
      leftFor = event.target;
      return;
    }
    if (!desk.contains(next)) return;  // into a message box: not an exit
    leftFor = null;
    runExit(event.target);
  });
  desk.addEventListener('focusin', (event) => {
    const owed = leftFor;
    leftFor = null;
    if (owed && owed !== event.target) runExit(owed);
  });

  desk.addEventListener('click', (event) => {
    const button = event.target.closest('[data-action]');
    if (!button || page.busy() || !calc) return;
    // A press on a button leaves the field first (where the browser does not
    // move the focus to a clicked button, the exit runs here). A box that the
    // exit opens takes the user's attention: the press does not go on.
    if (leftFor) {
      const owed = leftFor;
      leftFor = null;
      runExit(owed);
      if (page.busy()) return;
    }
    switch (button.dataset.action) {
      case 'compute': calculating(() => calc._coresizer_compute()); break;
      case 'clear': calc._coresizer_clear(); break;
      case 'end': page.endProgram(); break;
    }
  });

  window.createCoresizerModule({ page: operations }).then((module) => {
    calc = module;
    readSeparator();
    window.addEventListener('languagechange', readSeparator);
    document.body.dataset.ready = 'true';
  });
})();
