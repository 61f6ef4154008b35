/*
 * Holds the licence wording as constant text built into whatever includes it, so there is no file
 * to load and nothing that can fail at run time. The text is split into two pages: the linked
 * libraries share the first, and the font has the second to itself. Its only markup is the heading
 * mark and the line breaks, so code that shows a page has to find the headings and paragraphs
 * itself and fit long paragraphs to its own width.
 */
#pragma once

// The licences of what the game ships with: the libraries it links (SDL2; Box2D; stb for reading
// pictures and decoding the sounds, which the game's own mixer plays through SDL) and the font
// its pictures are drawn with (DejaVu Sans, from Bitstream Vera). Paragraphs are separated by
// blank lines; "## " starts a heading.
namespace assetgen {

// Neighbouring literals join into one string, and the comma after the stb text is what separates
// the pages. Without it both would merge into the first entry and the second would be null, which
// still compiles because the size is fixed at 2. Pieces inside a paragraph end in a space and
// carry no "\n", so a lost space glues two words together, and a stray "\n" breaks the line
// mid-sentence. A paragraph ends with "\n" and the "\n" piece after it makes the blank line.
// Box2D's entry points to the text under stb's heading, so those two must stay together.
inline constexpr const char* kLicencePages[2] = {
    "## SDL2\n"
    "Copyright (C) 1997-2022 Sam Lantinga <slouken@libsdl.org>. zlib licence:\n"
    "\n"
    "This software is provided 'as-is', without any express or implied warranty. In no event will the "
    "authors be held liable for any damages arising from the use of this software. Permission is granted "
    "to anyone to use this software for any purpose, including commercial applications, and to alter it "
    "and redistribute it freely, subject to the following restrictions: 1. The origin of this software "
    "must not be misrepresented; you must not claim that you wrote the original software. If you use this "
    "software in a product, an acknowledgment in the product documentation would be appreciated but is "
    "not required. 2. Altered source versions must be plainly marked as such, and must not be "
    "misrepresented as being the original software. 3. This notice may not be removed or altered from any "
    "source distribution.\n"
    "\n"
    "## Box2D\n"
    "Copyright (c) 2006-2020 Erin Catto and contributors. MIT licence, the text below stb's heading.\n"
    "\n"
    "## stb\n"
    "Copyright (c) 2014-2022 Sean Barrett; stb_vorbis by Sean Barrett, 2017. MIT licence (the stb libraries are also in the public domain):\n"
    "\n"
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and "
    "associated documentation files (the \"Software\"), to deal in the Software without restriction, "
    "including without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, "
    "and/or sell copies of the Software, and to permit persons to whom the Software is furnished to do so, "
    "subject to the following conditions: The above copyright notice and this permission notice shall be "
    "included in all copies or substantial portions of the Software. THE SOFTWARE IS PROVIDED \"AS IS\", "
    "WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF "
    "MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS "
    "OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF "
    "CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR "
    "OTHER DEALINGS IN THE SOFTWARE.\n",

    "## DejaVu Sans (the lettering of every picture)\n"
    "Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. Bitstream Vera is a trademark of "
    "Bitstream, Inc. DejaVu changes are in public domain.\n"
    "\n"
    "Permission is hereby granted, free of charge, to any person obtaining a copy of the fonts "
    "accompanying this license (\"Fonts\") and associated documentation files (the \"Font Software\"), to "
    "reproduce and distribute the Font Software, including without limitation the rights to use, copy, "
    "merge, publish, distribute, and/or sell copies of the Font Software, and to permit persons to whom "
    "the Font Software is furnished to do so, subject to the following conditions: The above copyright "
    "and trademark notices and this permission notice shall be included in all copies of one or more of "
    "the Font Software typefaces. The Font Software may be modified, altered, or added to, and in "
    "particular the designs of glyphs or characters in the Fonts may be modified and additional glyphs or "
    "characters may be added to the Fonts, only if the fonts are renamed to names not containing either "
    "the words \"Bitstream\" or the word \"Vera\". This License becomes null and void to the extent "
    "applicable to Fonts or Font Software that has been modified and is distributed under the "
    "\"Bitstream Vera\" names. The Font Software may be sold as part of a larger software package but no "
    "copy of one or more of the Font Software typefaces may be sold by itself.\n"
    "\n"
    "THE FONT SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING "
    "BUT NOT LIMITED TO ANY WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND "
    "NONINFRINGEMENT OF COPYRIGHT, PATENT, TRADEMARK, OR OTHER RIGHT. IN NO EVENT SHALL BITSTREAM OR THE "
    "GNOME FOUNDATION BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, INCLUDING ANY GENERAL, SPECIAL, "
    "INDIRECT, INCIDENTAL, OR CONSEQUENTIAL DAMAGES, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, "
    "ARISING FROM, OUT OF THE USE OR INABILITY TO USE THE FONT SOFTWARE OR FROM OTHER DEALINGS IN THE FONT "
    "SOFTWARE.\n"
    "\n"
    "Except as contained in this notice, the names of Gnome, the Gnome Foundation, and Bitstream Inc., "
    "shall not be used in advertising or otherwise to promote the sale, use or other dealings in this Font "
    "Software without prior written authorization from the Gnome Foundation or Bitstream Inc., "
    "respectively. For further information, contact: fonts at gnome dot org.\n",
};

}  // namespace assetgen
