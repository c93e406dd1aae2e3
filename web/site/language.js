// The language of the pages. Russian, the designed language, stands at the site's
// top, every other language in a folder of its own (en/), and every page links to
// itself in the other languages (nav.languages). A click on such a link is the
// reader's choice, remembered in this browser; the start page at the top
// (data-choose) goes to the remembered language, or on a first visit to the one the
// browser's languages ask for: English where English comes before Russian in them,
// Russian otherwise, as the desktop programs choose.
// The page in each language (the script's data-page-LANG) is also linked as its
// alternate, at its whole address: search engines want whole addresses, and a folder
// that may be put on any host learns its own only where it is served.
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

  // A single file has no folder: its script is inline, and names no pages.
  const pages = {};
  for (const attribute of script ? script.attributes : []) {
    if (!attribute.name.startsWith('data-page-')) continue;
    const language = attribute.name.slice('data-page-'.length);
    pages[language] = new URL(attribute.value, document.baseURI).href;
    const link = document.createElement('link');
    link.rel = 'alternate';
    link.hreflang = language;
    link.href = pages[language];
    document.head.append(link);
  }

  if (script && script.hasAttribute('data-choose')) {
    const wanted = remembered() || browserLanguage();
    if (wanted !== document.documentElement.lang && pages[wanted]) location.replace(pages[wanted]);
  }
})();
