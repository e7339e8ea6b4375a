#!/usr/bin/python3
"""The picture-text check finds each kind of fault in a few small pictures, and passes
pictures that are right."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_picture_text  # noqa: E402

JA = "Noto Sans CJK JP"
EN = "Quicksand, Noto Sans CJK JP"


def svg(caption, width=200, family=EN, box=None, moved=False):
    attrs = 'x="%g" y="30" font-family="%s" font-size="20" font-weight="bold" ' % (
        width / 2,
        family,
    )
    attrs += 'text-anchor="middle" stroke="#5a4632" stroke-width="4"'
    if box:
        attrs += ' data-box="%g %g"' % box
    body = "<text %s>%s</text>" % (attrs, caption)
    if moved:
        body = '<g transform="translate(10,0)">%s</g>' % body
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="40">%s</svg>' % (
        width,
        body,
    )


class PictureTextCheckTest(unittest.TestCase):
    def faults(self, pictures, built=()):
        """The faults of PICTURES ({relative path: svg}) with BUILT rendered into OUT/en."""
        with tempfile.TemporaryDirectory() as root:
            src, out = os.path.join(root, "pictures"), os.path.join(root, "out")
            for rel, text in pictures.items():
                os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
                with open(os.path.join(src, rel), "w") as f:
                    f.write(text)
            for rel in built:
                os.makedirs(os.path.dirname(os.path.join(out, rel)), exist_ok=True)
                open(os.path.join(out, rel), "w").close()
            return check_picture_text.find_faults(src, out)[0]

    def test_each_kind_of_fault(self):
        twin = "en/frame/a.png"
        cases = [
            # (what, pictures, built, the one fault expected, or None)
            (
                "both fit",
                {"frame/a.svg": svg("ねこ", family=JA), "en/frame/a.svg": svg("Cat")},
                [twin],
                None,
            ),
            ("no words, no twin", {"frame/a.svg": svg("No.1", family=JA)}, [], None),
            (
                "too wide for the picture",
                {"frame/a.svg": svg("ねこ", family=JA), "en/frame/a.svg": svg("A" * 30)},
                [twin],
                "too wide",
            ),
            (
                "too wide for its box",
                {
                    "frame/a.svg": svg("ねこ", family=JA),
                    "en/frame/a.svg": svg("Cat cat", box=(90, 110)),
                },
                [twin],
                "too wide",
            ),
            ("no twin", {"frame/a.svg": svg("ねこ", family=JA)}, [], "no English twin"),
            (
                "twin keeps Japanese",
                {"frame/a.svg": svg("ねこ", family=JA), "en/frame/a.svg": svg("ねこ")},
                [twin],
                "still carries Japanese",
            ),
            (
                "twin not built",
                {"frame/a.svg": svg("ねこ", family=JA), "en/frame/a.svg": svg("Cat")},
                [],
                "is not built",
            ),
            (
                "moved caption without a box",
                {"frame/a.svg": svg("No.1", family=JA, moved=True)},
                [],
                "needs a data-box",
            ),
        ]
        for what, pictures, built, expected in cases:
            with self.subTest(what):
                faults = self.faults(pictures, built)
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn(expected, faults[0])


if __name__ == "__main__":
    unittest.main()
