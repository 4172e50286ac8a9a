// @file Tests of the bad-word filter: the word file, name refusal and chat masking.
#include "text/cBadFilter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "StringTableFileWriter.h"
#include "StringTableTestFixture.h"

namespace {

const char kHangulWord[] = "\xEB\xB0\x94\xEB\xB3\xB4";  // two Korean letters, six bytes

std::string WordFile(const std::vector<std::string>& words) { return fixture::BadWordFile(words); }

// Each test starts from one loaded filter. SetUp writes the word file into the folder kept by the
// base fixture and loads it through m_filter, and Mask runs one text through the masking overload.
// Tests of damaged files overwrite the same path and load it into filters of their own, so
// m_filter keeps the words read here.
class BadFilterTest : public StringTableFolderTest {
protected:
    void SetUp() override {
        StringTableFolderTest::SetUp();
        // Record numbers count from 0 and include the empty record: DARN is 0, the empty one 1,
        // the Korean word 2, HECK 3 and the second DARN 4. Reordering this list changes the
        // numbers that the load test expects.
        Write("Data/Badfilter.dat", WordFile({"DARN", "", kHangulWord, "HECK", "DARN"}));
        m_filter.loadFiles();
    }

    /// The masked text, or "<untouched>" when the buffer came back as it was given.
    std::string Mask(const std::string& text, const char* mask = "*", int size = 1024) {
        // The fill byte 0x01 occurs in none of the inputs, so even a masked result of zero length
        // changes the buffer and differs from "<untouched>". The extra last byte is NUL, so
        // building the returned string stops there even if no terminator was written inside the
        // given size.
        std::vector<char> buffer(static_cast<size_t>(size) + 1, '\x01');
        buffer[static_cast<size_t>(size)] = '\0';
        const std::vector<char> before = buffer;
        EXPECT_EQ(m_filter.CheckBadChat(text, buffer.data(), size, mask), 0);
        if (buffer == before) return "<untouched>";
        return std::string(buffer.data());
    }

    cBadFilter m_filter;
};

}  // namespace

TEST_F(BadFilterTest, LoadsWordsWithTheirLastRecordNumber) {
    EXPECT_EQ(m_filter.getWordCount(), 3u) << "the empty record adds nothing";
    EXPECT_EQ(m_filter.findWord("DARN"), 4) << "a repeated word keeps its later record number";
    EXPECT_EQ(m_filter.findWord(kHangulWord), 2);
    EXPECT_EQ(m_filter.findWord("HECK"), 3);
    // findWord compares case exactly, unlike CheckBadChat, which finds "darn" through the stored
    // word DARN.
    EXPECT_EQ(m_filter.findWord("darn"), -1);

    cBadFilter missing;
    EXPECT_FALSE(missing.load("Data/none.dat"));
    EXPECT_EQ(missing.getWordCount(), 0u);
}

TEST_F(BadFilterTest, DamagedFileKeepsOnlyTheCompleteRecords) {
    const std::string good = WordFile({"ONE", "TWO"});
    struct Row {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"negative length", good + fixture::Bytes().i32(-1).raw("xyz").str()},
        {"length past the end", good + fixture::Bytes().i32(10).raw("THREE").str()},
        {"partial length field", good + std::string("\x03\x00", 2)},
    };
    // Each row appends one broken record to two good ones. The load reports failure yet keeps the
    // words read before the damage, so a false result does not mean an empty filter.
    for (const Row& row : rows) {
        Write("Data/Badfilter.dat", row.bytes);
        cBadFilter filter;
        EXPECT_FALSE(filter.load("Data/Badfilter.dat")) << row.name;
        EXPECT_EQ(filter.getWordCount(), 2u) << row.name;
        EXPECT_EQ(filter.CheckBadChat("two", false), 2) << row.name;
        EXPECT_EQ(filter.findWord("THREE"), -1) << row.name;
    }
    for (size_t length = 0; length <= good.size(); ++length) {
        Write("Data/Badfilter.dat", good.substr(0, length));
        cBadFilter filter;
        filter.load("Data/Badfilter.dat");
        // A record is a four-byte length plus its text, so ONE and TWO take 7 bytes each. Cuts at
        // 7 to 13 bytes leave one word, and only the full 14 give two.
        EXPECT_EQ(filter.getWordCount(), length >= good.size() ? 2u : length >= 7 ? 1u : 0u) << length;
    }
}

TEST_F(BadFilterTest, RefusesNamesWithSpacesOrForbiddenWords) {
    struct Row {
        const char* text;
        bool isName;
        int answer;
    } rows[] = {
        {"good name", true, 1},
        {"good name", false, 0},
        {"a darn name", true, 1},
        {"a darn name", false, 2},
        {"xxdarnxx", true, 2},
        {"Heck", false, 2},
        {"\xEC\x95\x88\xEB\xB0\x94\xEB\xB3\xB4", true, 2},
        {"clean", true, 0},
        {"", true, 0},
    };
    // The answer is 1 for a name with a space, 2 for a forbidden word and 0 otherwise. The space
    // is decided first: "a darn name" gives 1 as a name but 2 as chat. Words are also found inside
    // longer ones, as in "xxdarnxx".
    for (const Row& row : rows) {
        EXPECT_EQ(m_filter.CheckBadChat(row.text, row.isName), row.answer) << row.text << " name " << row.isName;
    }
    std::string caller = "darn";
    m_filter.CheckBadChat(caller, false);
    EXPECT_EQ(caller, "darn") << "the caller's text is not changed";
}

TEST_F(BadFilterTest, MasksEveryOccurrencePerCharacter) {
    const std::string hangulChat = std::string("x") + kHangulWord + "y";
    struct Row {
        const char* name;
        std::string text;
        const char* mask;
        std::string masked;
    } rows[] = {
        {"case kept outside words", "Oh Darn it, DARN!", "*", "Oh **** it, ****!"},
        {"two words", "heck and darn", "*", "**** and ****"},
        {"multibyte word, one mask per character", hangulChat, "*", "x**y"},
        {"longer mask", "darn", "<>", "<><><><>"},
        {"mask holding the word is not searched again", "darndarn", "DARN", "DARNDARNDARNDARNDARNDARNDARNDARN"},
        {"empty mask removes", "a darn b", "", "a  b"},
        {"clean text", "hello", "*", "<untouched>"},
    };
    // The mask is repeated for each character of the word, not for each byte. "darndarn" has 8
    // matched characters, so the four-letter mask DARN yields 32 letters.
    for (const Row& row : rows) EXPECT_EQ(Mask(row.text, row.mask), row.masked) << row.name;
}

TEST_F(BadFilterTest, MaskingNeverWritesPastTheBuffer) {
    // Size 6 leaves room for five characters and the terminator, so the nine-character result is
    // cut after the space.
    EXPECT_EQ(Mask("darn darn", "*", 6), "**** ");
    // The mask takes three bytes, so the full result needs 12 + 1 + 6 = 19 bytes. Size 18 leaves
    // 17 for text: 16 are used, and the last mask is dropped whole because it would end at 19.
    EXPECT_EQ(Mask(std::string("darn ") + kHangulWord, "\xE2\x98\x85", 18), "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85 \xE2\x98\x85")
        << "cut on a character boundary";
    // With a size of 1 there is room for the terminator alone, and it must still be written.
    char one[1] = {'q'};
    m_filter.CheckBadChat("darn", one, 1, "*");
    EXPECT_EQ(one[0], '\0');
    EXPECT_EQ(m_filter.CheckBadChat("darn", nullptr, 10, "*"), 0);
}
