// The language of the pages. Russian, the designed language, stands at the site's
// top, every other language in a folder of its own (en/), and every page links to
// itself in the other languages (nav.languages). A click on such a link is the
// reader's choice, remembered in this browser; the start page at the top
// (data-choose) goes to the remembered language, or on a first visit to the one the
// browser's languages ask for: English where English comes before Russian in them,
// Russian otherwise, as the desktop programs choose.
'use strict';

(function () {
  const kKey = 'radiocalc.language';
  const script = document.currentScript;

  // localStorage may be refused (a page from disk in some browsers, private modes).
  function remembered() {
    try {
      return localStorage.getItem(kKey);
    } catch (error) {
      return null;
    }
  }
  function remember(language) {
    try {
      localStorage.setItem(kKey, language);
    } catch (error) {
      // Not remembered: the link still leads there.
    }
  }

  function browserLanguage() {
    const languages = navigator.languages && navigator.languages.length
      ? navigator.languages : [navigator.language || ''];
    for (const tag of languages) {
      const primary = tag.toLowerCase().split('-')[0];
      if (primary === 'en' || primary === 'ru') return primary;
    }
    return 'ru';
  }

  document.addEventListener('click', (event) => {
    const link = event.target.closest && event.target.closest('a.language[hreflang]');
    if (link) remember(link.hreflang);
  });

  if (script && script.hasAttribute('data-choose')) {
    const wanted = remembered() || browserLanguage();
    const page = document.documentElement.lang;
    const other = document.querySelector(`link[rel="alternate"][hreflang="${wanted}"]`);
    if (wanted !== page && other) location.replace(other.href);
  }
})();
