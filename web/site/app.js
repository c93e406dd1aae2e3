// The installed app: where the page is served (http or https), it links the
// page's manifest, so that the browser can install the page as an app, and runs
// the service worker, which keeps the whole release for use without a network.
// When a new release has been fetched in the background, a small notice offers
// to reload; nothing reloads by itself, so that nothing typed is lost, and the
// page makes room for the notice, which covers no control. A page
// opened from disk uses none of it. The notice's texts, in the page's language,
// are the script element's data-notice and data-reload (written by the page
// generator from the catalogues).
'use strict';

(function () {
  const script = document.currentScript;
  if (location.protocol !== 'http:' && location.protocol !== 'https:') return;
  // A page made into one file has this inline, without a folder to keep offline.
  if (!script.src) return;

  // The manifest (with its icons) and the worker (with its copy of the whole
  // release) wait until the page is loaded and has painted, at most 2 s more: on
  // a slow connection they would take the bandwidth of the first view.
  const shown = new Promise((resolve) => addEventListener('load', () => {
    const painted = ((self.PerformanceObserver && PerformanceObserver.supportedEntryTypes) || [])
      .includes('paint');
    if (painted) new PerformanceObserver(() => resolve()).observe({ type: 'paint', buffered: true });
    setTimeout(resolve, painted ? 2000 : 0);
  }, { once: true }));

  if (script.dataset.manifest) {
    shown.then(() => {
      const link = document.createElement('link');
      link.rel = 'manifest';
      link.href = script.dataset.manifest;
      document.head.append(link);
    });
  }
  if (!('serviceWorker' in navigator)) return;

  // The browser looks for a new release when a page is opened; an open page
  // looks again when it is shown again and every hour.
  const kCheckInterval = 60 * 60 * 1000;
  let reloadAsked = false;

  function offer(worker) {
    if (document.getElementById('NewRelease')) return;
    const notice = document.createElement('div');
    notice.id = 'NewRelease';
    notice.className = 'new-release';
    notice.setAttribute('role', 'status');
    const text = document.createElement('span');
    text.textContent = script.dataset.notice;
    const reload = document.createElement('button');
    reload.type = 'button';
    reload.id = 'NewRelease-Reload';
    reload.textContent = script.dataset.reload;
    reload.addEventListener('click', () => {
      // Another page of the site may have let it take over already.
      if (navigator.serviceWorker.controller === worker) {
        location.reload();
        return;
      }
      reloadAsked = true;
      worker.postMessage('take-over');
    });
    notice.append(text, reload);
    document.body.append(notice);
    makeRoomFor(notice);
  }

  // The page ends in room for the notice (page.css), so that no control has to
  // stay under it; the room follows the notice when it wraps anew.
  function makeRoomFor(notice) {
    const root = document.documentElement;
    const measure = () => {
      const room = window.innerHeight - notice.getBoundingClientRect().top + 8;
      root.style.setProperty('--notice-room', Math.max(0, Math.ceil(room)) + 'px');
    };
    root.classList.add('notice-shown');
    measure();
    if ('ResizeObserver' in window) new ResizeObserver(measure).observe(notice);
    window.addEventListener('resize', measure);
  }

  // The new release takes over only when asked to; the page that asked reloads.
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (reloadAsked) location.reload();
  });

  // The worker stands at the site's top, beside this script, and keeps the pages of
  // every language's folder.
  shown.then(() => navigator.serviceWorker.register(new URL('service-worker.js', script.src))).then((registration) => {
    const waitFor = (worker) => {
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
      });
    };
    if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
    if (registration.installing) waitFor(registration.installing);
    registration.addEventListener('updatefound', () => waitFor(registration.installing));
    const check = () => registration.update().catch(() => {});
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') check();
    });
    setInterval(check, kCheckInterval);
  }, () => {});
})();
