/*
 * Parses configuration texts into conversion and encoding tables and compares the rows and the
 * recorded error messages. Parse starts each time from new tables, which already contain the
 * built-in rows, so loaded rows are counted apart from them. Valid blocks show where loaded rows
 * are placed and how values are normalised; invalid blocks show that an error is reported with its
 * line number and that the block adds no row.
 */
#include "configuration_file.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

struct Loaded {
  ConversionTables tables;
  std::vector<std::string> errors;
};

Loaded Parse(const std::string& text) {
  RecordingHost host;
  Loaded loaded;
  // The second argument is a label that comes back in the error texts; no file of that name is
  // needed.
  ParseConfigurationText(text, "USER.CFG", loaded.tables, ShowAll(host));
  loaded.errors = host.Texts(MimeBoxKind::Error);
  return loaded;
}

TEST(Configuration, RowsStandBeforeTheBuiltInOnes) {
  // The text mixes forms the parser has to accept: comments before and inside a block, block names
  // in either case, words after the closing bracket, and a field continued on a line that begins
  // with a tab.
  Loaded loaded = Parse(
      "# comment only\r\n\r\n"
      "[EXTERNAL CONV]\r\nMIME: image/gif\r\nMAPI: .GIF\r\nMIMEtoMAPI: conversion: <none>,\r\n"
      "\ttest: charset=us-ascii ;format=flowed\r\n# inside\r\nMAPItoMIME: conversion: <none>, binary: no, "
      "use_alternatives: Yes, encoding: base64\r\n\r\n"
      "[internal conv] more words\r\nMIME: text/x-thing\r\nMIMEtoMAPI: conversion: !text!, match: "
      "FileExtension=\".TXT\"\r\n");
  EXPECT_TRUE(loaded.errors.empty());
  const auto& rows = loaded.tables.Conversions();
  ASSERT_EQ(loaded.tables.LoadedConversions(), 2u);
  // Two loaded rows stand before 18 built-in ones.
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[0].mimeType, "image/gif");
  EXPECT_EQ(rows[0].mimeToMapi, "<none>");
  // The blank before the semicolon is gone and a closing semicolon has been added, which gives the
  // form that parameter lists have elsewhere in these tests.
  EXPECT_EQ(rows[0].test, "charset=us-ascii;format=flowed;");
  EXPECT_FALSE(rows[0].binary);
  EXPECT_TRUE(rows[0].useAlternatives);
  EXPECT_EQ(rows[0].encoding, "base64");
  EXPECT_EQ(rows[1].mimeType, "text/x-thing");
  EXPECT_EQ(rows[1].match, "FileExtension=\".TXT\";");
  EXPECT_EQ(rows[2].mimeType, "");  // the first built-in row
  // Loading a row for image/gif does not replace the built-in one. That one stays behind it, at
  // built-in position 9 moved on by the two loaded rows.
  EXPECT_EQ(rows[11].mimeType, "image/gif");
}

TEST(Configuration, EncodingAndSystemBlocks) {
  Loaded loaded = Parse(
      "[ENCODING]\nNAME: X-uuencode\nDECODER: uudecode %infile %outfile\n\n"
      "[system]\nSHAREDDRIVES: f, G\nDEFAULTENCODING: quoted-printable  rest\n\n"
      "[SYSTEM] other words\nSHAREDDRIVES: z\n");
  EXPECT_TRUE(loaded.errors.empty());
  ASSERT_EQ(loaded.tables.LoadedEncodings(), 1u);
  EXPECT_EQ(loaded.tables.Encodings()[0].decoder, "uudecode %infile %outfile");
  // The loaded encoding takes index 0 and the built-in base64 follows it.
  EXPECT_EQ(loaded.tables.Encodings()[1].name, "base64");
  // Each drive letter sets the bit of its place in the alphabet, counted from A as 0: F is 5, G is
  // 6 and Z is 25. Case does not matter, and the second system block adds its drive to those of
  // the first.
  EXPECT_EQ(loaded.tables.sharedDrives, (1u << 5) | (1u << 6) | (1u << 25));
  // The value ends at the first blank, so "rest" is ignored.
  EXPECT_EQ(loaded.tables.defaultEncoding, "quoted-printable");
}

TEST(Configuration, BlockErrors) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[OTHER]\r\nx: y\r\n", "Unknown Block Identifier (USER.CFG Line#1)"},
      {"[INTERNAL CONV]\r\nMIME: text/plain\r\nMAPI: .TXT\r\n",
       "Illegal MAPI: field specified for a MIME: internal conversion. (USER.CFG Line#3)"},
      {"[INTERNAL CONV]\r\nMAPI: .TXT\r\nMIME: text/plain\r\n",
       "Illegal MIME: field specified for a MAPI: field internal conversion. (USER.CFG Line#3)"},
      {"[EXTERNAL CONV]\r\nMIME: text\r\n", "Invalid format MIME: field given. (USER.CFG Line#2)"},
      {"[EXTERNAL CONV]\r\nMIME: a/b\r\nMAPI: .TOOL\r\n", "Invalid format MAPI: field given. (USER.CFG Line#3)"},
      {"[EXTERNAL CONV]\r\nMIME: a/b\r\nMAPI: TXT\r\n", "Invalid format MAPI: field given. (USER.CFG Line#3)"},
      {"[EXTERNAL CONV]\r\nX400:\r\n", "Invalid X400: field value. (USER.CFG Line#2)"},
      {"[INTERNAL CONV]\r\nMAPI: .TXT\r\nMIMEtoMAPI: conversion: !text!\r\n",
       "MIMEtoMAPI: field illegal on a MAPI: internal conversion. (USER.CFG Line#3)"},
      {"[INTERNAL CONV]\r\nMIME: a/b\r\nMAPItoMIME: conversion: !text!\r\n",
       "MAPItoMIME: field illegal on a MIME: internal conversion. (USER.CFG Line#3)"},
      {"[INTERNAL CONV]\r\nX400: 1.2\r\n",
       "One of MIME: and MAPI: must be specified for internal conversions. (USER.CFG Line#3)"},
      {"[INTERNAL CONV]\r\nMIME: a/b\r\n",
       "A MIMEtoMAPI: field must be provided for a MIME: internal conversion. (USER.CFG Line#3)"},
      {"[INTERNAL CONV]\r\nMAPI: .TXT\r\n\r\n",
       "A MAPItoMIME: field must be provided for a MAPI: internal conversion. (USER.CFG Line#3)"},
      {"[EXTERNAL CONV]\r\nMAPI: .TXT\r\n",
       "An external conversion must include at least a MIME: field. (USER.CFG Line#3)"},
      {"[EXTERNAL CONV]\r\nMIME: a/b\r\nMAPItoMIME: conversion: x\r\n",
       "An external conversion without a MAPI: field must only have a MIMEtoMAPI: field (USER.CFG Line#4)"},
      {"[EXTERNAL CONV]\r\nMIME: a/b\r\nMAPI: .X\r\n",
       "At least one of MIMEtoMAPI: and MAPItoMIME: fields required for external conversion. (USER.CFG Line#4)"},
      {"[EXTERNAL CONV]\r\nMIME: a/b\r\nMIMEtoMAPI: test: a=b\r\n",
       "A conversion  option MUST be provided for a MIMEtoMAPI: configuration field. (USER.CFG Line#3)"},
      {"[EXTERNAL CONV]\r\nMIME: a/b\r\nMAPI: .X\r\nMAPItoMIME: binary: no\r\n",
       "A conversion or a typed conversion option MUST be provided for a MAPItoMIME: configuration field. (USER.CFG "
       "Line#4)"},
      {"[EXTERNAL CONV]\r\nMIME: a/b\r\nMIMEtoMAPI: conversion: !text!\r\n",
       "An internal conversion opertaion is illegal in an external conversion configuration. (USER.CFG Line#3)"},
      {"[INTERNAL CONV]\r\nMIME: a/b\r\nMIMEtoMAPI: conversion: prog %infile\r\n",
       "An external conversion operation is illegal in an internal conversion configuration. (USER.CFG Line#3)"},
      {"[EXTERNAL CONV]\r\nMIME: a/b\r\nMIMEtoMAPI: conversion: p, test: a=b c=d\r\n",
       "Missing ; in MIMEtoMAPI: test: field before '       c=d'. (USER.CFG Line#3)"},
      {"[EXTERNAL CONV]\r\nMIME: a/b\r\nMIMEtoMAPI: conversion: p, match: a=\r\n",
       "Error in parameter in MIMEtoMAPI: match: at or just before '        a='. (USER.CFG Line#3)"},
      {"[EXTERNAL CONV]\r\nMIME: a/b\r\nMAPI: .X\r\nMAPItoMIME: conversion: p, encoding: two words\r\n",
       "Invalid encoding method specified. (USER.CFG Line#4)"},
      {"[ENCODING]\r\nNAME: a b\r\nDECODER: <none>\r\n", "Invalid format NAME: field given. (USER.CFG Line#2)"},
      {"[ENCODING]\r\nDECODER: <none>\r\n", "An encoding must have a NAME: field. (USER.CFG Line#3)"},
  };
  for (const Case& c : cases) {
    Loaded loaded = Parse(c.text);
    EXPECT_EQ(loaded.errors, std::vector<std::string>{c.error}) << c.text;
    // A block with an error is dropped whole, including the fields that were valid.
    EXPECT_EQ(loaded.tables.LoadedConversions() + loaded.tables.LoadedEncodings(), 0u) << c.text;
  }
}

TEST(Configuration, BlankLineEndsTheBlock) {
  Loaded loaded = Parse("[ENCODING]\r\nNAME: x\r\n   \r\nDECODER: <none>\r\n");
  EXPECT_EQ(loaded.errors,
            (std::vector<std::string>{"You must specify a DECODER: field for an encoding. (USER.CFG Line#3)",
                                      "Unknown Block Identifier (USER.CFG Line#4)"}));
}

TEST(Configuration, ErrorTextsAreBounded) {
  Loaded loaded =
      Parse("[EXTERNAL CONV]\r\nMIME: a/b\r\nMIMEtoMAPI: conversion: p, test: a=b " + std::string(2000, 'x') + "\r\n");
  ASSERT_EQ(loaded.errors.size(), 1u);
  // The 2000 characters of the faulty value are not carried into the message in full, so a long
  // line in the file cannot make the message grow with it.
  EXPECT_LT(loaded.errors[0].size(), 380u);
  EXPECT_EQ(loaded.errors[0].substr(0, 34), "Missing ; in MIMEtoMAPI: test: fie");
}

TEST(Configuration, SubFields) {
  // The comma inside the quotes does not end the value; the one after them does, and the blank
  // before it is removed.
  EXPECT_EQ(GetConfigSubParam("conversion: a \"b,c\" , test: x=1", "conversion:"), "a \"b,c\"");
  // Field names match in either case, and blanks around the value are dropped.
  EXPECT_EQ(GetConfigSubParam("conversion: a, TEST:  x=1  ", "test:"), "x=1");
  // An absent field gives an empty string, not an error.
  EXPECT_EQ(GetConfigSubParam("conversion: a", "test:"), "");
}

}  // namespace

}  // namespace mime
