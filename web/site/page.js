// The page layer shared by both calculators: in-page windows (drag by the title
// bar, close box, focus order), the modal message and error boxes, and the fit
// of texts to their controls. It does no arithmetic on the programs' numbers: the
// calculation code (WebAssembly) computes, this only shows.
'use strict';

window.CalcPage = (function () {
  const body = document.body;
  const appTitle = body.dataset.appTitle;
  const desk = document.getElementById('Desk');
  // The phone layout is the style sheet's choice (phone.css under its media
  // condition, joined into the page's sheet at build time); the page only asks
  // which one is in force, by the same condition, which the body names.
  const phoneLayout = window.matchMedia(body.dataset.phoneLayout || 'not all');

  // --- Window operations, in the order the handlers perform them ------------
  // A handler runs to its end at once. A box it shows is modal: the operations
  // after it take effect when the user has closed it, as if the handler had
  // waited for it; a read in between sees the text already written.
  const queue = [];
  let openBox = null;

  function perform(operation) {
    if (openBox || queue.length) {
      queue.push(operation);
    } else if (operation.box) {
      showBox(operation);
    } else {
      operation.apply();
    }
  }

  function pump() {
    while (queue.length && !openBox) {
      const operation = queue.shift();
      if (operation.box) showBox(operation);
      else operation.apply();
    }
  }

  // Sets an element's text (a field's value) in handler order.
  function write(element, text, after) {
    perform({
      element,
      text,
      apply() {
        if ('value' in element && element.tagName !== 'BUTTON') element.value = text;
        else element.textContent = text;
        if (after) after(text);
      },
    });
  }

  // The text an element will show once the queued operations have run.
  function textOf(element) {
    for (let i = queue.length - 1; i >= 0; --i) {
      if (queue[i].element === element) return queue[i].text;
    }
    return element.value;
  }

  function busy() {
    return openBox !== null || queue.length > 0;
  }

  // WebKitGTK names Shift+Tab's key (ISO_Left_Tab) 'Unidentified'; its code is Tab.
  function isTab(event) {
    return event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab');
  }

  // --- The message box and the error box -----------------------------------
  function showMessage(text) {
    perform({ box: 'message', text });
  }
  function showError(text) {
    perform({ box: 'error', text });
  }

  function element(tag, attributes, children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {})) node.setAttribute(name, value);
    for (const child of children || []) node.append(child);
    return node;
  }

  function showBox(operation) {
    const text = element('p', { class: 'box-text', id: 'MessageBox-text' }, [operation.text]);
    const ok = element('button', { type: 'button', class: 'button', id: 'MessageBox-OK' }, ['OK']);
    const content = operation.box === 'error'
      ? [element('span', { class: 'stop-icon', 'aria-hidden': 'true' }), text]
      : [text];
    const box = element('div', {
      class: 'window box',
      id: 'MessageBox',
      role: 'alertdialog',
      'aria-modal': 'true',
      'aria-labelledby': 'MessageBox-title',
      'aria-describedby': 'MessageBox-text',
      'data-kind': operation.box,
    }, [
      element('div', { class: 'titlebar' },
        [element('span', { class: 'caption', id: 'MessageBox-title' }, [appTitle])]),
      element('div', { class: 'box-body' }, content),
      element('div', { class: 'box-buttons' }, [ok]),
    ]);
    const backdrop = element('div', { class: 'modal', id: 'MessageBox-backdrop' }, [box]);
    // The box keeps the focus until it is closed: a press on it or on the dimmed
    // page beside it moves the focus nowhere (its button still takes the click).
    backdrop.addEventListener('mousedown', (event) => event.preventDefault());
    // The box covers the page at once, so that the rest of a press that opened
    // it (the release of the mouse button) reaches no control behind it.
    body.append(backdrop);
    openBox = { backdrop, returnTo: null, ok: null, focused: false };
    ok.addEventListener('click', closeBox);
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === 'Escape') {
        event.preventDefault();
        closeBox();
      } else if (isTab(event)) {
        event.preventDefault();
      }
    });
    // The focus moves into the box once the focus move under way (if any) is
    // over; opening a box is not a move between the window's controls.
    const current = openBox;
    current.ok = ok;
    setTimeout(() => focusIntoBox(current), 0);
  }

  function focusIntoBox(current) {
    if (openBox !== current || current.focused) return;
    current.focused = true;
    current.returnTo = document.activeElement;
    desk.inert = true;
    current.ok.focus();
  }

  // A key pressed before the focus has moved into an open box (the box opened
  // on a focus move, the key came in the same moment) is the box's, as every key
  // is while a modal box is up: it reaches no control behind the box.
  document.addEventListener('keydown', (event) => {
    if (!openBox || openBox.backdrop.contains(event.target)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    focusIntoBox(openBox);
    if (event.key === 'Enter' || event.key === 'Escape') closeBox();
  }, true);

  function closeBox() {
    if (!openBox) return;
    const { backdrop, returnTo } = openBox;
    openBox = null;
    backdrop.remove();
    desk.inert = false;
    // The focus comes back with the window, as when the window comes forward.
    if (returnTo && returnTo !== body && document.contains(returnTo)) focusWithWindow(returnTo);
    pump();
  }

  // --- Focus, as the desktop's edit boxes take it -----------------------------
  // A field that takes the focus from the keyboard selects its whole text, so
  // that typing replaces it; one marked data-auto-select does so also when the
  // focus comes with its window (the window opens, comes forward, or a box over
  // it closes). A mouse click places the caret, as the browser does; a tap, below.
  function isTextField(control) {
    return control.tagName === 'INPUT' && control.type === 'text';
  }
  function focusFromKeyboard(control) {
    control.focus();
    if (isTextField(control)) control.select();
  }
  function focusWithWindow(control, options) {
    control.focus(options);
    if (isTextField(control) && control.hasAttribute('data-auto-select')) control.select();
  }

  // --- A tap into a field -----------------------------------------------------
  // A finger cannot aim between the characters of a short number: the first tap
  // into a field selects its whole text, so that typing replaces it (a "0" left
  // before or after the typed digits would change the number). A further tap, or
  // a long press, places the caret as the platform does. The selection is made
  // once the tap is over and the focus has settled, in a task after the tap's
  // click: the platform places its caret on the tap (iOS only after the touch
  // ends) and would undo a selection made before. A tap on a selection keeps it
  // on some platforms (they show their menu): the selection the first tap made
  // is let go of as the second tap ends, so that it places the caret.
  const LONG_PRESS_MS = 500;  // the platforms' long press
  const tappedFields = new WeakSet();  // fields tapped since they took the focus
  let tapSelection = null;  // the field whose whole text a tap selected, and that text
  let touch = null;  // the touch on a field under way: its field, start and kind
  function takesTapSelection(target) {
    return isTextField(target) && !target.readOnly && !target.disabled;
  }
  function holdsTapSelection(field) {
    return tapSelection !== null && tapSelection.field === field && field.value === tapSelection.text &&
      field.selectionStart === 0 && field.selectionEnd === field.value.length;
  }
  desk.addEventListener('pointerdown', (event) => {
    touch = event.pointerType === 'touch' && event.isPrimary && takesTapSelection(event.target)
      ? { field: event.target, start: event.timeStamp, long: false, ended: false, text: '' }
      : null;
  }, true);
  // A touch that the platform takes over: a scroll, or a long press that selects a
  // word. After a long press the field counts as tapped.
  desk.addEventListener('pointercancel', (event) => {
    if (touch && event.timeStamp - touch.start >= LONG_PRESS_MS && document.activeElement === touch.field) {
      tappedFields.add(touch.field);
    }
    touch = null;
  }, true);
  desk.addEventListener('contextmenu', () => { if (touch) touch.long = true; }, true);
  desk.addEventListener('pointerup', (event) => {
    if (!touch || event.pointerType !== 'touch' || !event.isPrimary) return;
    touch.ended = true;
    touch.text = touch.field.value;
    if (event.timeStamp - touch.start >= LONG_PRESS_MS) touch.long = true;
    const field = touch.field;
    if (!touch.long && tappedFields.has(field) && document.activeElement === field && holdsTapSelection(field)) {
      field.setSelectionRange(field.value.length, field.value.length);
    }
  }, true);
  desk.addEventListener('click', (event) => {
    const tap = touch;
    touch = null;
    if (!tap || !tap.ended || event.target !== tap.field) return;
    const field = tap.field;
    const first = !tappedFields.has(field);
    tappedFields.add(field);
    if (!first || tap.long || document.activeElement !== field) return;
    setTimeout(() => {
      // Keys typed since the touch ended (a fast hand, or keys queued) are kept.
      if (document.activeElement !== field || field.value !== tap.text) return;
      field.setSelectionRange(0, field.value.length);
      tapSelection = { field, text: field.value };
    }, 0);
  }, true);
  desk.addEventListener('focusout', (event) => {
    tappedFields.delete(event.target);
    if (tapSelection && tapSelection.field === event.target) tapSelection = null;
  });

  // --- Bringing into view -----------------------------------------------------
  // What the user has to see next is scrolled onto the screen: the part of the
  // page they see (the visual viewport, which the on-screen keyboard shortens).
  // The scroll is smooth unless the user asks for less motion.
  const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');
  function scrollBehavior() {
    return reducedMotion.matches ? 'auto' : 'smooth';
  }
  function seenArea() {
    const view = window.visualViewport;
    return view ? { top: view.offsetTop, bottom: view.offsetTop + view.height }
      : { top: 0, bottom: window.innerHeight };
  }
  function onScreen(elements) {
    const area = seenArea();
    return elements.every((node) => {
      const box = node.getBoundingClientRect();
      return box.top >= area.top && box.bottom <= area.bottom;
    });
  }
  // Scrolls `element` to the middle of the screen, unless it is on it already.
  function bringIntoView(element) {
    if (!onScreen([element])) element.scrollIntoView({ block: 'center', behavior: scrollBehavior() });
  }

  // A window that opens comes onto the screen whole where it fits, else from its
  // title bar down: at least its title bar and its first field are seen. When the
  // screen then shortens (the keyboard comes up for the focus it got), it does so
  // again, as long as the user has not gone on. A phone turned is another matter:
  // the focused control is brought back then (below).
  let opened = null;  // the window just opened, the focus it got, the page's width
  function windowHead(win) {
    const head = [win.querySelector('.titlebar')];
    const field = win.querySelector('input[type="text"]');
    if (field) head.push(field);
    return head;
  }
  function revealHead(win) {
    const area = seenArea();
    if (win.offsetHeight <= area.bottom - area.top) {
      if (!onScreen([win])) win.scrollIntoView({ block: 'nearest', behavior: scrollBehavior() });
    } else if (!onScreen(windowHead(win))) {
      win.scrollIntoView({ block: 'start', behavior: scrollBehavior() });
    }
  }
  function revealOpened(win) {
    opened = { win, focus: document.activeElement, width: document.documentElement.clientWidth };
    revealHead(win);
  }
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', () => {
      if (opened && opened.width !== document.documentElement.clientWidth) opened = null;
      if (opened && !opened.win.hidden && document.activeElement === opened.focus) revealHead(opened.win);
    });
  }
  document.addEventListener('pointerdown', () => { opened = null; }, true);
  document.addEventListener('keydown', () => { opened = null; }, true);

  // --- Windows ---------------------------------------------------------------
  const windows = Array.from(desk.querySelectorAll(':scope > .window'));
  let topmost = windows.length;

  let front = null;
  function raise(win) {
    // Every focus move inside the window comes here: leave the styles alone then.
    if (win === front) return;
    front = win;
    win.style.zIndex = String(++topmost);
    for (const other of windows) other.classList.toggle('inactive', other !== win);
  }

  // A window that opens gets the focus in its designed control.
  function activate(win, options) {
    const active = win.dataset.active && document.getElementById(win.dataset.active);
    if (active) focusWithWindow(active, options);
  }

  // A window brought forward by a press on it gets the focus back in the control
  // that last had it there, else in its designed control.
  const lastFocused = new Map();  // window -> its control that last had the focus
  function comeForward(win) {
    const last = lastFocused.get(win);
    if (last && !last.disabled && win.contains(last) && last.tabIndex >= 0) focusWithWindow(last);
    else activate(win);
  }

  // What a press on a window gives the focus to: a control that takes it from a
  // click (a field, a push button, a radio button and its caption, the memo).
  function takesClickFocus(target) {
    return target.closest('input, label, a[href], button:not([tabindex="-1"]), [tabindex="0"]') !== null;
  }

  function show(win) {
    win.hidden = false;
    raise(win);
    fitWindowTexts(win);
    // The focus does not scroll to its control: the window is brought into view whole.
    activate(win, { preventScroll: true });
    revealOpened(win);
  }
  function hide(win) {
    if (win.contains(document.activeElement)) document.activeElement.blur();
    win.hidden = true;
  }
  function toggle(id) {
    const win = document.getElementById(id);
    if (win.hidden) show(win);
    else hide(win);
  }

  // The main window closed: the program has ended; the page offers a new start.
  function endProgram() {
    for (const win of windows) win.hidden = true;
    const ended = document.getElementById('Ended');
    ended.hidden = false;
    document.getElementById('Restart').focus();
  }

  function closeWindow(win) {
    if (busy()) return;
    if (win.hasAttribute('data-main')) endProgram();
    else hide(win);
  }

  // The controls of a window in its tab order. Of a radio group only the
  // selected button is a stop.
  function focusChain(win) {
    return Array.from(win.querySelectorAll('[data-tab]'))
      .filter((control) => !control.disabled && control.tabIndex >= 0 &&
        !(control.type === 'radio' && !control.checked))
      .sort((a, b) => Number(a.dataset.tab) - Number(b.dataset.tab));
  }

  function moveFocus(win, backwards) {
    const chain = focusChain(win);
    if (!chain.length) return;
    const at = chain.indexOf(document.activeElement);
    let next;
    if (at < 0) next = backwards ? chain.length - 1 : 0;
    else next = (at + (backwards ? chain.length - 1 : 1)) % chain.length;
    focusFromKeyboard(chain[next]);
  }

  function dragBy(win, titlebar) {
    titlebar.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || event.target.closest('.closebox') || phoneLayout.matches) return;
      event.preventDefault();
      const startX = event.clientX;
      const startY = event.clientY;
      const left = win.offsetLeft;
      const top = win.offsetTop;
      titlebar.setPointerCapture(event.pointerId);
      const move = (e) => {
        // Keep the title bar on the page, so that the window can always be dragged back.
        win.style.left = Math.max(-win.offsetWidth + 48, left + e.clientX - startX) + 'px';
        win.style.top = Math.max(0, top + e.clientY - startY) + 'px';
      };
      const stop = () => {
        titlebar.removeEventListener('pointermove', move);
        titlebar.removeEventListener('pointerup', stop);
        titlebar.removeEventListener('pointercancel', stop);
      };
      titlebar.addEventListener('pointermove', move);
      titlebar.addEventListener('pointerup', stop);
      titlebar.addEventListener('pointercancel', stop);
    });
  }

  for (const win of windows) {
    win.addEventListener('pointerdown', (event) => {
      raise(win);
      // A press elsewhere on a window (title bar, background, a label, a speed
      // button) moves the focus nowhere (below); a window that did not have the
      // focus gets it with the window. In the phone layout no window stands in
      // front of another, and a touch that scrolls must not bring up the keyboard.
      if (!takesClickFocus(event.target) && !busy() && !phoneLayout.matches &&
          !win.contains(document.activeElement)) {
        comeForward(win);
      }
    });
    win.addEventListener('mousedown', (event) => {
      if (!takesClickFocus(event.target)) event.preventDefault();
    });
    win.addEventListener('focusin', (event) => {
      lastFocused.set(win, event.target);
      raise(win);
    });
    dragBy(win, win.querySelector('.titlebar'));
    win.querySelector('.closebox').addEventListener('click', () => closeWindow(win));
    win.addEventListener('keydown', (event) => {
      if (isTab(event) && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
        moveFocus(win, event.shiftKey);
      }
    });
  }
  // A radio button's caption is the button's own text, as on the desktop: a press
  // on it moves the focus to the button, as a press on the button does. So the
  // field the focus leaves runs its exit first, and a box that the exit opens
  // covers the page before the press ends: the click then selects nothing.
  for (const caption of desk.querySelectorAll('.radio > label')) {
    caption.addEventListener('mousedown', (event) => {
      const radio = caption.control;
      if (event.button !== 0 || !radio || radio.disabled) return;
      event.preventDefault();
      radio.focus();
    });
  }

  const first = windows.find((win) => !win.hidden);
  if (first) {
    raise(first);
    activate(first);
  }

  // --- Texts wider than their controls ---------------------------------------
  // The substitute font runs wider than the designed one: a text that would not
  // fit its control is condensed just enough, as the desktop programs do.
  function condense(text, room) {
    text.style.transform = '';
    const width = text.scrollWidth;
    if (width > room && room > 0) text.style.transform = `scaleX(${room / width})`;
  }

  function fitText(control) {
    if (phoneLayout.matches) {
      // The phone layout wraps the texts in the width they have.
      const text = control.querySelector('.text, .memo-text') || control;
      text.style.transform = '';
      text.style.width = '';
      return;
    }
    if (control.classList.contains('label')) {
      condense(control, control.clientWidth);
    } else if (control.classList.contains('button')) {
      const text = control.querySelector('.text');
      const glyph = control.querySelector('.glyph');
      text.style.transformOrigin = glyph ? 'left center' : 'center';
      condense(text, control.clientWidth - 6 - (glyph ? glyph.offsetWidth + 4 : 0));
    } else if (control.classList.contains('memo')) {
      // The lines wrap at the memo's width in the condensed font.
      const text = control.querySelector('.memo-text');
      const room = control.clientWidth - 4;
      text.style.transform = '';
      text.style.width = '';
      text.style.whiteSpace = 'pre';
      const widest = text.scrollWidth;
      text.style.whiteSpace = '';
      if (widest > room) {
        text.style.width = widest + 'px';
        text.style.transform = `scaleX(${room / widest})`;
      }
    }
  }

  // Only a shown window has widths to measure; a dialog is fitted when shown.
  function fitWindowTexts(win) {
    if (win.hidden) return;
    for (const control of win.querySelectorAll('.label, .button, .memo')) fitText(control);
  }
  function fitAllTexts() {
    for (const win of windows) fitWindowTexts(win);
  }
  fitAllTexts();
  if (document.fonts) document.fonts.ready.then(fitAllTexts);
  phoneLayout.addEventListener('change', fitAllTexts);

  // A phone turned lays the page out anew: the control with the focus, which
  // keeps it, is brought back on the screen.
  window.matchMedia('(orientation: landscape)').addEventListener('change', () => {
    const control = document.activeElement;
    if (control && desk.contains(control)) control.scrollIntoView({ block: 'nearest' });
  });

  // Tells screen readers of a changed result.
  function announce(text) {
    const live = document.getElementById('Announce');
    live.textContent = '';
    live.textContent = text;
  }

  // --- What the user does before the calculation module has arrived ---------
  // On a slow connection the WebAssembly comes after the first paint. The page's
  // actions that need it (a press, an exit, an edit of a filtered field) wait
  // here and run in the order the user made them as soon as it is there. A box
  // one of them opens takes the ones after it, as it would have taken the keys
  // and clicks: those are dropped.
  let waiting = [];  // null once the module is there
  function whenReady(action) {
    if (waiting) waiting.push(action);
    else action();
  }
  function moduleArrived() {
    const actions = waiting;
    waiting = null;
    for (const action of actions) {
      if (busy()) break;
      action();
    }
  }

  // The calculation module's script, started once the page has shown its first
  // text or picture: the first view does not need it, and on a slow connection
  // it would take that view's bandwidth (what the user does meanwhile waits in
  // whenReady). Its WebAssembly is fetched as soon as the script runs. A page
  // made into one file has the module inline already, and names none.
  const calcModuleAddress = document.currentScript && document.currentScript.dataset.calcModule;
  const kLongestWait = 2000;  // ms: the longest wait for the first paint

  // A page opened in the background shows nothing until it is shown: it loads at once.
  function afterFirstPaint() {
    if (document.visibilityState === 'hidden') return Promise.resolve();
    const types = (self.PerformanceObserver && PerformanceObserver.supportedEntryTypes) || [];
    if (!types.includes('paint')) {
      return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    }
    return new Promise((resolve) => {
      let timer = 0;
      const observer = new PerformanceObserver((list) => {
        if (list.getEntriesByName('first-contentful-paint').length) done();
      });
      function done() {
        observer.disconnect();
        clearTimeout(timer);
        resolve();
      }
      timer = setTimeout(done, kLongestWait);
      observer.observe({ type: 'paint', buffered: true });
    });
  }

  // Resolves when the module's script has run (its create function is defined).
  function calcModuleLoaded() {
    if (!calcModuleAddress) return Promise.resolve();
    return afterFirstPaint().then(() => new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = calcModuleAddress;
      script.onload = () => resolve();
      script.onerror = () => reject(new Error(`${calcModuleAddress} did not load`));
      document.head.append(script);
    }));
  }

  // The layout in force, as the style sheets chose it: 'phone' or 'desktop'.
  function layout() {
    return phoneLayout.matches ? 'phone' : 'desktop';
  }

  return {
    appTitle, perform, write, textOf, busy, showMessage, showError,
    toggle, endProgram, announce, moveFocus, fitText, layout, bringIntoView, whenReady, moduleArrived,
    calcModuleLoaded,
  };
})();
