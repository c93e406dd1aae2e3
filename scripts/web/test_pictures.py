"""The pictures the build converts show what their sources show: each WebP a page
names is decoded by the browser to the very pixels of the JPEG or PNG of assets/ it
was written from."""
import base64
import pathlib
import unittest

import session

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"

# Every candidate of every picture's srcset on the page.
CANDIDATES = (
    "return Array.from(document.querySelectorAll('img[srcset]'))"
    "  .flatMap((img) => img.getAttribute('srcset').split(',').map((c) => c.trim().split(' ')[0]));"
)

# The RGBA bytes of two pictures as the browser decodes them; the number of bytes that differ.
DIFFERENCE = """
const [first, second, done] = arguments;
function pixels(src) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => {
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      resolve(context.getImageData(0, 0, canvas.width, canvas.height).data);
    };
    image.onerror = () => reject(new Error(src.slice(0, 80)));
    image.src = src;
  });
}
Promise.all([pixels(first), pixels(second)]).then(([a, b]) => {
  let differing = Math.abs(a.length - b.length);
  for (let i = 0; i < Math.min(a.length, b.length); ++i) if (a[i] !== b[i]) ++differing;
  done([a.length, differing]);
}, (error) => done(String(error)));
"""


class ConvertedPictures(unittest.TestCase):
    def test_each_webp_shows_the_pixels_of_its_source(self):
        page = session.desktop()
        converted = []
        for name in ("tankcalc.html", "coresizer.html"):
            page.load(name)
            root = page.driver.current_url.rsplit("/", 1)[0] + "/"
            converted += [page.driver.execute_script(
                "return new URL(arguments[0], arguments[1]).href", c, root)
                for c in page.js(CANDIDATES) if c.endswith(".webp")]
        # At twice the density: tankcalc's portrait and three glyphs, coresizer's two
        # core drawings and three glyphs.
        self.assertEqual(len(converted), 9)
        # A page of the site without a policy: the source comes as a data: URL, which
        # leaves the canvas readable, as the site's own WebP does.
        page.driver.get(session.base_url() + "COPYING.txt")
        for url in converted:
            with self.subTest(picture=url):
                source = ASSETS / url.split("/assets/", 1)[1].removesuffix(".webp")
                found = [source.with_name(source.name + suffix) for suffix in (".jpg", ".png")]
                [original] = [file for file in found if file.is_file()]
                media_type = "image/jpeg" if original.suffix == ".jpg" else "image/png"
                data = f"data:{media_type};base64," + base64.b64encode(original.read_bytes()).decode()
                size, differing = page.driver.execute_async_script(DIFFERENCE, data, url)
                self.assertGreater(size, 0)
                self.assertEqual(differing, 0)


if __name__ == "__main__":
    unittest.main()
