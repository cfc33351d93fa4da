// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/svgcontent.h"
#include "support/describedcase.h"
#include "support/gzipped.h"

namespace {

// A 2×2 red GIF.
const QByteArray redGif = QByteArray::fromHex("47494638396102000200f00000ff000000000021f9040000"
                                              "0000002c00000000020002000002028451003b");

// The doctype has to stand before the root element, where XML allows it. The root declares the
// xlink prefix, so that whatever is put inside can use xlink:href. The red rectangle gives every
// drawing some content of its own.
QByteArray drawing(const QByteArray &inside, const QByteArray &doctype = {})
{
    return doctype
        + "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='8' height='8'>"
          "<rect width='8' height='8' fill='red'/>"
        + inside + "</svg>";
}

// The target goes in unescaped, which lets a case pass "&f;" as a live entity reference. It must
// therefore not contain a single quote, which would end the attribute.
QByteArray image(const QByteArray &target)
{
    return "<image width='8' height='8' xlink:href='" + target + "'/>";
}

// Base64 uses no quotes, ampersands or angle brackets, so any bytes, even gzipped ones, fit inside
// the attribute that image() writes.
QByteArray dataUri(const char *type, const QByteArray &bytes)
{
    return "data:" + QByteArray(type) + ";base64," + bytes.toBase64();
}

// A drawing holding a drawing, and so on, as many deep as asked, the
// innermost naming a picture inside.
QByteArray nested(int depth)
{
    // The loop wraps this innermost drawing once for each level. nested(0) is a single drawing
    // with a GIF in it, and nested(3) is four drawings, the outermost holding three, one within
    // another.
    QByteArray svg = drawing(image(dataUri("image/gif", redGif)));
    for (int level = 0; level < depth; ++level)
        svg = drawing(image(dataUri("image/svg+xml", svg)));
    return svg;
}

// Refused when held in another drawing, both plain and gzipped, which shows that the check looks
// into data URIs and unpacks what it finds there.
const QByteArray namingAFile = drawing(image("secret.png"));

// The description comes first in each initialiser because it fills the base class, ahead of the
// two members here.
struct SvgCase : cases::Described
{
    QByteArray svg;
    bool refused;
};

class SvgContent : public ::testing::TestWithParam<SvgCase>
{
};

TEST_P(SvgContent, IsRefusedWhenItNamesAnythingOutsideItself)
{
    // An empty refusal means the drawing may be shown. The wording is printed when a case fails
    // but not compared, so it can change freely.
    const QString refusal = svgRefusal(GetParam().svg);
    EXPECT_EQ(!refusal.isEmpty(), GetParam().refused) << GetParam().what << ": " << refusal.toStdString();
}

// Most cases are refused for naming something outside, but some for other reasons. In the billion
// laughs each entity repeats the one before ten times, so l9 would grow to 10^9 times "ha", two
// billion characters. Nesting is accepted at three held drawings and refused at four, though
// neither names a file. Chopping 7 bytes takes the 6 of the closing tag and the end of the
// rectangle's tag, leaving XML that is not well formed. The doctype with a public DTD stands,
// since naming one is not refused by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgContent,
    ::testing::Values(
        SvgCase{"a plain drawing stands", drawing({}), false},
        SvgCase{"a picture held in a data URI stands", drawing(image(dataUri("image/gif", redGif))), false},
        SvgCase{"an image naming a file beside it", drawing(image("kostka1.jpg")), true},
        SvgCase{"an image naming a file outside the game folder",
                drawing("<image width='8' height='8' href='../outside/secret.png'/>"), true},
        SvgCase{"an image naming the drawing itself", drawing(image("obr.svg")), true},
        SvgCase{"an image naming a file by a URL", drawing(image("file:///etc/passwd")), true},
        SvgCase{"an image under a prefix of its own",
                "<s:svg xmlns:s='http://www.w3.org/2000/svg' xmlns:x='http://www.w3.org/1999/xlink'>"
                "<s:image x:href='secret.png'/></s:svg>",
                true},
        SvgCase{"a data URI written after a space, which Qt takes for a file name",
                drawing(image(" " + dataUri("image/gif", redGif))), true},
        SvgCase{"a data URI in capitals, which Qt takes for a file name",
                drawing(image("DATA:image/gif;base64," + redGif.toBase64())), true},
        SvgCase{"a file name spelt by an entity",
                drawing(image("&f;"), "<!DOCTYPE svg [<!ENTITY f 'secret.png'>]>"), true},
        SvgCase{"an entity read from an outside file",
                drawing("<text>&x;</text>", "<!DOCTYPE svg [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>"), true},
        SvgCase{"a public entity read from an outside file",
                drawing("<text>&x;</text>", "<!DOCTYPE svg [<!ENTITY x PUBLIC '-//X//Y' 'secret.txt'>]>"), true},
        SvgCase{"a parameter entity read from an outside file",
                drawing({}, "<!DOCTYPE svg [<!ENTITY % p SYSTEM 'http://example.invalid/p.dtd'> %p;]>"), true},
        SvgCase{"the DTD Illustrator names, which is never read",
                drawing({}, "<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN' "
                            "'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>"),
                false},
        SvgCase{"a billion laughs",
                drawing("<text>&l9;</text>",
                        "<!DOCTYPE svg [<!ENTITY l0 'ha'>"
                        "<!ENTITY l1 '&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;'>"
                        "<!ENTITY l2 '&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;'>"
                        "<!ENTITY l3 '&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;'>"
                        "<!ENTITY l4 '&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;'>"
                        "<!ENTITY l5 '&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;'>"
                        "<!ENTITY l6 '&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;'>"
                        "<!ENTITY l7 '&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;'>"
                        "<!ENTITY l8 '&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;'>"
                        "<!ENTITY l9 '&l8;&l8;&l8;&l8;&l8;&l8;&l8;&l8;&l8;&l8;'>]>"),
                true},
        SvgCase{"a drawing held in a data URI that names a file", drawing(image(dataUri("image/svg+xml", namingAFile))),
                true},
        SvgCase{"a gzipped drawing held in a data URI that names a file",
                drawing(image(dataUri("image/svg+xml", gzipped(namingAFile)))), true},
        SvgCase{"drawings held three deep, the innermost holding a picture", nested(3), false},
        SvgCase{"drawings held four deep", nested(4), true},
        SvgCase{"a drawing cut short", drawing({}).chopped(7), true}),
    cases::ByDescription());

} // namespace
