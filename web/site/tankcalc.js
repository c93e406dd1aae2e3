// tankcalc's page: the speed buttons show and hide the dialogs, Button1 of a
// dialog runs its calculation in the WebAssembly module, which reads the fields
// and sets the caption or shows a box through the operations below.
'use strict';

(function () {
  const page = window.CalcPage;
  let calc = null;

  function button1(form) {
    return document.getElementById(`Form${form}-Button1`);
  }

  const operations = {
    editText(form, edit) {
      return document.getElementById(`Form${form}-Edit${edit}`).value;
    },
    setCaption(form, caption) {
      const button = button1(form);
      page.write(button.querySelector('.text'), caption, () => {
        // Measured just before the next paint, where the layout is done anyway.
        requestAnimationFrame(() => page.fitText(button));
        page.announce(caption);
      });
    },
    showMessage: page.showMessage,
    showError: page.showError,
  };

  // The launcher's access keys, named as this browser has them: in the tooltip, as
  // the desktop's tooltips name its keys, and to screen readers.
  (function nameAccessKeys() {
    const platform = (navigator.userAgentData && navigator.userAgentData.platform) || navigator.platform || '';
    const mac = /mac|iphone|ipad/i.test(platform);
    const firefox = /firefox/i.test(navigator.userAgent);
    const modifiers = mac ? ['Control', 'Alt'] : firefox ? ['Alt', 'Shift'] : ['Alt'];
    const shown = mac ? ['Ctrl', 'Option'] : modifiers;
    for (const button of document.querySelectorAll('[accesskey]')) {
      const key = button.getAttribute('accesskey').toUpperCase();
      button.title += ` (${[...shown, key].join('+')})`;
      button.setAttribute('aria-keyshortcuts', [...modifiers, key].join('+'));
    }
  })();

  document.getElementById('Desk').addEventListener('click', (event) => {
    const control = event.target.closest('[data-action]');
    if (!control || page.busy()) return;
    const action = control.dataset.action;
    if (action === 'calculate') {
      const form = Number(control.closest('.window').id.replace('Form', ''));
      // A press made before the module has arrived runs once it is there. The
      // fields take their text natively meanwhile, as they do with it there.
      page.whenReady(() => calc._tankcalc_click(form));
    } else if (action.startsWith('toggle:')) {
      page.toggle(action.slice('toggle:'.length));
    } else if (action === 'end') {
      page.endProgram();
    }
  });

  // The keys of a dialog, as its default and cancel buttons give them: Enter runs
  // Button1 wherever the focus is in the dialog, Esc hides the dialog.
  for (const dialog of document.querySelectorAll('.window:not([data-main])')) {
    dialog.addEventListener('keydown', (event) => {
      if (page.busy() || event.ctrlKey || event.altKey || event.metaKey) return;
      if (event.key === 'Enter' && event.target.tagName !== 'BUTTON') {
        event.preventDefault();
        dialog.querySelector('[data-action="calculate"]').click();
      } else if (event.key === 'Escape') {
        event.preventDefault();
        page.toggle(dialog.id);
      }
    });
  }

  page.calcModuleLoaded().then(() => window.createTankcalcModule({ page: operations })).then((module) => {
    calc = module;
    page.moduleArrived();
    document.body.dataset.ready = 'true';
  });
})();
