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
  // not, as on the desktop. Before the module is there, the edit is noted (below).
  function isTyped(event) {
    return event.inputType === 'insertText' && event.data !== null;
  }
  function beforeEdit(event) {
    if (holding) {
      if (!event.isComposing && !event.inputType.includes('Composition')) noteEditStarts(event);
    } else {
      filterTyped(event);
    }
  }
  function filterTyped(event) {
    if (!isTyped(event)) return;
    const input = event.target;
    const passed = filtered(input.value, event.data);
    if (passed === event.data) return;
    event.preventDefault();
    // A swallowed key leaves the field as it was, its selection too.
    if (passed) insert(input, input.value, input.selectionStart, input.selectionEnd, passed);
  }

  // --- Edits made before the module is there ---------------------------------
  // Until the module has arrived, every edit of a filtered field (typing,
  // deleting, cutting, pasting, dropping, composing) acts on the field at once, as
  // the browser does it, unfiltered: the user sees what they did, and moves the
  // caret and selects in that text. Each edit is noted as the change it made to
  // the shown text; once the module is there, the field goes back to its text
  // and the edits are made again in order, in the text as it is with the module
  // there: typed and composed text filtered, the rest as it is. A position in the
  // shown text is found in the real one through the field's characters, each
  // shown or not and with what of it is real: a refused character is shown only,
  // text written by a held action (the clear button) is real only.
  let holding = true;  // until the module is there and no composition is under way
  const heldFields = new Map();  // <input> -> its text before, and its characters
  const startedEdits = new Map();  // <input> -> its text and selection before the edit under way

  function noteEditStarts(event) {
    const input = event.target;
    startedEdits.set(input, {
      typed: isTyped(event) ? event.data : null,
      text: input.value,
      start: input.selectionStart,
      end: input.selectionEnd,
    });
  }
  function noteEditDone(event) {
    if (!holding || event.isComposing || event.inputType.includes('Composition')) return;
    const input = event.target;
    const started = startedEdits.get(input);
    startedEdits.delete(input);
    if (!started) return;
    const { typed, text, start, end } = started;
    const exact = typed !== null && input.value === text.slice(0, start) + typed + text.slice(end);
    const change = exact ? { start, end, inserted: typed }
      : shownChange(text, input.value, Math.min(start, input.selectionStart));
    holdEdit(input, text, { ...change, filtered: typed !== null });
  }

  // The change from `before` to `after` as the part of `before` it replaced and
  // the text it put there. Among equal characters the place is ambiguous: an
  // insertion or a deletion goes as far towards `near` (where the caret was) as
  // the texts allow.
  function shownChange(before, after, near) {
    const shorter = Math.min(before.length, after.length);
    let start = 0;
    while (start < shorter && before[start] === after[start]) ++start;
    let tail = 0;
    while (tail < shorter - start && before[before.length - 1 - tail] === after[after.length - 1 - tail]) ++tail;
    let end = before.length - tail;
    let inserted = after.slice(start, after.length - tail);
    while (start > near && start === end && inserted && before[start - 1] === inserted[inserted.length - 1]) {
      inserted = before[start - 1] + inserted.slice(0, -1);
      --start;
      --end;
    }
    while (start > near && inserted === '' && before[start - 1] === before[end - 1]) {
      --start;
      --end;
    }
    return { start, end, inserted };
  }

  function holdEdit(input, textBefore, edit) {
    if (!heldFields.has(input)) heldFields.set(input, { text: textBefore, characters: null, selection: null });
    const held = heldFields.get(input);
    page.whenReady(() => redo(input, held, edit));
  }

  // The module is there: each held field shows its text from before again, and
  // notes the selection it shows, to set it in the real text once every held
  // action has run.
  function heldFieldsGoBack() {
    for (const [input, held] of heldFields) {
      held.selection = [input.selectionStart, input.selectionEnd, input.selectionDirection];
      input.value = held.text;
      held.characters = held.text.split('').map((real) => ({ shown: true, real }));
    }
    page.whenReady(() => {
      for (const [input, held] of heldFields) {
        const [start, end, direction] = held.selection;
        input.setSelectionRange(realPosition(held, start), realPosition(held, end), direction);
      }
    });
  }

  // The index in the field's characters (UTF-16 units, as the field counts) of
  // a position in the shown text, and the position in the real text there.
  function characterAt(held, shownPosition) {
    let shown = 0;
    let at = 0;
    while (shown < shownPosition && at < held.characters.length) {
      if (held.characters[at].shown) ++shown;
      ++at;
    }
    return at;
  }
  function realPosition(held, shownPosition) {
    return joinReal(held.characters.slice(0, characterAt(held, shownPosition))).length;
  }
  function joinReal(characters) {
    return characters.map((c) => c.real).join('');
  }

  // What the filter lets through of each typed character (code point), judged as
  // the filter judges them all in one call: against `text` and the ones let
  // through before it. A character of two UTF-16 units gives it to the first.
  function passedEach(text, typed) {
    const passed = [];
    let typedSoFar = '';
    let passedSoFar = '';
    for (const character of typed) {
      typedSoFar += character;
      const now = filtered(text, typedSoFar);
      passed.push(now.slice(passedSoFar.length));
      if (character.length > 1) passed.push('');
      passedSoFar = now;
    }
    return passed;
  }

  // Makes one held edit again, in the text the field has now. It replaces the
  // selection it was made at, also where nothing of it passes (a refused key
  // typed over a selection took the selection away as the user saw it).
  function redo(input, held, edit) {
    // A held action before it wrote the field: what was real is gone, and the
    // edit goes into what was written, at its start.
    if (input.value !== joinReal(held.characters)) {
      held.characters = [
        ...input.value.split('').map((real) => ({ shown: false, real })),
        ...held.characters.filter((c) => c.shown).map((c) => ({ ...c, real: '' })),
      ];
    }
    const [from, to] = [characterAt(held, edit.start), characterAt(held, edit.end)];
    const [start, end] = [realPosition(held, edit.start), realPosition(held, edit.end)];
    const text = input.value;
    let room = input.maxLength >= 0 ? input.maxLength - (text.length - (end - start)) : Infinity;
    const passed = (edit.filtered ? passedEach(text, edit.inserted) : edit.inserted.split('')).map((part) => {
      const fits = part.slice(0, Math.max(0, room));
      room -= fits.length;
      return fits;
    });
    input.setRangeText(passed.join(''), start, end, 'end');
    held.characters.splice(from, to - from, ...passed.map((real) => ({ shown: true, real })));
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
    const composed = event.data || '';
    if (holding) {
      holdEdit(input, before.text, { start: before.start, end: before.end, inserted: composed, filtered: true });
      if (calc && beforeComposition.size === 0) editsHeldNoLonger();
      return;
    }
    const passed = filtered(before.text, composed);
    insert(input, before.text, before.start, before.end, passed);
  }

  for (const input of desk.querySelectorAll('input[data-key-filter]')) {
    input.addEventListener('beforeinput', beforeEdit);
    input.addEventListener('input', noteEditDone);
    input.addEventListener('compositionstart', compositionStarts);
    input.addEventListener('compositionend', compositionEnds);
  }

  // Exit: the focus moved from a field to another control of the window. The
  // focus leaving with the page (another tab or program) or for no control (a
  // click on the window's background) is not one; when it then comes back to
  // another control, the move is complete and the exit runs.
  let leftFor = null;
  function runExit(input) {
    page.whenReady(() => calculating(() => calc._coresizer_field_exit(fieldNumber.get(input))));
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
    page.whenReady(() => {
      if (page.busy()) return;
      switch (button.dataset.action) {
        case 'compute': calculating(() => calc._coresizer_compute(), true); break;
        case 'clear': calc._coresizer_clear(); break;
        case 'end': page.endProgram(); break;
      }
    });
  });

  page.calcModuleLoaded().then(() => window.createCoresizerModule({ page: operations })).then((module) => {
    calc = module;
    readSeparator();
    window.addEventListener('languagechange', readSeparator);
    // A composition under way is held too, and ends first: its text is known only then.
    if (beforeComposition.size === 0) editsHeldNoLonger();
  });

  // The held actions run, the held edits made again among them, in order.
  function editsHeldNoLonger() {
    holding = false;
    heldFieldsGoBack();
    page.moduleArrived();
    heldFields.clear();
    document.body.dataset.ready = 'true';
  }
})();
