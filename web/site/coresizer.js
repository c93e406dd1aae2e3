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

  // What the user does before the module has arrived (a slow connection): typed
  // text, exits and presses, run in order as soon as it is there. A box one of
  // them opens takes the ones after it, as it would have taken the keys and clicks.
  let held = [];
  function whenReady(action) {
    if (calc) action();
    else held.push(action);
  }
  function runHeld() {
    const actions = held;
    held = null;
    for (const action of actions) {
      if (page.busy()) break;
      action();
    }
    putIn.clear();
  }

  // The results one handler writes, told to screen readers in one summary once
  // they are shown: each result field's name and its new text.
  let written = null;  // <input> -> its new text
  let before = null;  // <input> -> its text before the handler
  function calculating(handler, showResult) {
    written = new Map();
    before = new Map();
    try {
      handler();
    } finally {
      const results = Array.from(written).filter(([input, text]) => text !== '' &&
        input.classList.contains('result'));
      const changed = results.filter(([input, text]) => text !== before.get(input)).map(([input]) => input);
      written = null;
      before = null;
      if (results.length) {
        const summary = results.map(([input, text]) => `${input.getAttribute('aria-label')} ${text}`)
          .join('; ');
        page.perform({ apply: () => page.announce(summary) });
      }
      if (showResult && changed.length) page.perform({ apply: () => showFirst(changed) });
    }
  }

  // The calculation's first changed result, the one highest on the page, is
  // brought onto the screen: on a phone the button that asked for it stands
  // below the results.
  function showFirst(fields) {
    const top = (input) => input.getBoundingClientRect().top;
    page.bringIntoView(fields.reduce((a, b) => (top(b) < top(a) ? b : a)));
  }

  const operations = {
    fieldText: (n) => page.textOf(field(n)),
    setFieldText: (n, text) => {
      if (written) {
        if (!before.has(field(n))) before.set(field(n), page.textOf(field(n)));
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

  // The key filter of the typed fields, one call for all the characters of an
  // event: each one is judged against `text` and the ones let through before it.
  // Texts go to the calculation code as UTF-8 copies made with its malloc and
  // their lengths in bytes (the code frees them); the characters let through come
  // back the same way, freed here.
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  function copyToHeap(text) {
    const bytes = encoder.encode(text);
    const copy = calc._malloc(bytes.length + 1);
    calc.HEAPU8.set(bytes, copy);
    return [copy, bytes.length];
  }
  function filtered(text, typed) {
    const [textCopy, textLength] = copyToHeap(text);
    const [typedCopy, typedLength] = copyToHeap(typed);
    const lengthCell = calc._malloc(4);
    const passedCopy = calc._coresizer_filter_keys(textCopy, textLength, typedCopy, typedLength, lengthCell);
    const passedLength = new DataView(calc.HEAPU8.buffer).getUint32(lengthCell, true);
    const passed = decoder.decode(calc.HEAPU8.subarray(passedCopy, passedCopy + passedLength));
    calc._free(passedCopy);
    calc._free(lengthCell);
    return passed;
  }

  // Puts `passed` in place of [start, end) of `text`, as far as the field's
  // length limit leaves room (a typed character never goes past it).
  function insert(input, text, start, end, passed) {
    const room = input.maxLength >= 0 ? input.maxLength - (text.length - (end - start)) : passed.length;
    input.value = text;
    input.setRangeText(passed.slice(0, Math.max(0, room)), start, end, 'end');
  }

  // Typed characters pass the filter, all of an event in one call; pasted and dropped text does
  // not, as on the desktop.
  function filterTyped(event) {
    if (event.inputType !== 'insertText' || event.data === null) return;
    const input = event.target;
    if (!calc) {
      event.preventDefault();
      holdTyped(input, input.selectionStart, input.selectionEnd, event.data, false);
      return;
    }
    const passed = filtered(input.value, event.data);
    if (passed === event.data) return;
    event.preventDefault();
    // A swallowed key leaves the field as it was, its selection too.
    if (passed) insert(input, input.value, input.selectionStart, input.selectionEnd, passed);
  }

  // Text typed before the module is there is held at the selection it was typed
  // at, in the field's text as it stood (the held text before it not yet in).
  // Once the module is there it is filtered and put in as then, its place moved
  // by the held text put in before it. `replaces`: the selection goes also when
  // nothing passes (a composition's).
  const putIn = new Map();  // <input> -> [start, end, length put in], in order
  function moved(position, edits) {
    for (const [start, end, length] of edits) {
      if (position >= end) position += length - (end - start);
      else if (position >= start) position = start + length;
    }
    return position;
  }
  function holdTyped(input, start, end, typed, replaces) {
    whenReady(() => {
      const edits = putIn.get(input) || [];
      const [from, to] = [moved(start, edits), moved(end, edits)];
      const text = input.value;
      const passed = filtered(text, typed);
      if (passed || replaces) insert(input, text, from, to, passed);
      else input.setSelectionRange(from, to);
      putIn.set(input, [...edits, [from, to, input.value.length - (text.length - (to - from))]]);
    });
  }

  // Composed text (an input method's) is known when the composition ends; what
  // the composition put in is then replaced by what the filter lets through of
  // it, against the text the field had before. The selection it replaced stays
  // replaced, also when nothing of it passes, as on the desktop.
  const beforeComposition = new Map();  // <input> -> its text and selection
  function compositionStarts(event) {
    const input = event.target;
    beforeComposition.set(input, { text: input.value, start: input.selectionStart, end: input.selectionEnd });
  }
  function compositionEnds(event) {
    const input = event.target;
    const before = beforeComposition.get(input);
    beforeComposition.delete(input);
    if (!before) return;
    if (!calc) {
      input.value = before.text;
      input.setSelectionRange(before.start, before.end);
      holdTyped(input, before.start, before.end, event.data || '', true);
      return;
    }
    const passed = filtered(before.text, event.data || '');
    insert(input, before.text, before.start, before.end, passed);
  }

  for (const input of desk.querySelectorAll('input[data-key-filter]')) {
    input.addEventListener('beforeinput', filterTyped);
    input.addEventListener('compositionstart', compositionStarts);
    input.addEventListener('compositionend', compositionEnds);
  }

  // Exit: the focus moved from a field to another control of the window. The
  // focus leaving with the page (another tab or program) or for no control (a
  // click on the window's background) is not one; when it then comes back to
  // another control, the move is complete and the exit runs.
  let leftFor = null;
  function runExit(input) {
    whenReady(() => calculating(() => calc._coresizer_field_exit(fieldNumber.get(input))));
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
    if (!button || page.busy()) return;
    // A press on a button leaves the field first (where the browser does not
    // move the focus to a clicked button, the exit runs here). A box that the
    // exit opens takes the user's attention: the press does not go on.
    if (leftFor) {
      const owed = leftFor;
      leftFor = null;
      runExit(owed);
    }
    whenReady(() => {
      if (page.busy()) return;
      switch (button.dataset.action) {
        case 'compute': calculating(() => calc._coresizer_compute(), true); break;
        case 'clear': calc._coresizer_clear(); break;
        case 'end': page.endProgram(); break;
      }
    });
  });

  window.createCoresizerModule({ page: operations }).then((module) => {
    calc = module;
    readSeparator();
    window.addEventListener('languagechange', readSeparator);
    runHeld();
    document.body.dataset.ready = 'true';
  });
})();
