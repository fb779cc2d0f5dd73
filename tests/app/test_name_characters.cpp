/*
 * Tests the rule for which Unicode code points a name may hold, and the check a window's save runs
 * with it. Control characters are refused and named by their decimal code. Format characters, some
 * other characters that show nothing, and reserved code points that show nothing are refused and
 * named as U+ and hex. Letters, blanks, the two joiners and variation selectors are kept.
 * first_refused_name_character scans a string by code point and returns the first refused one, or
 * -1. name_character_problem builds the save message but lets a name through when it matches the
 * stored one. It takes the stored name as a value or as a function it calls only when needed.
 * check_name_characters shows that message as a box and returns whether the save may go on.
 */
#include "app/name_characters.h"
#include "platform/message_box.h"
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QTest>

#include <string>

using namespace corvane;
using corvane::test::test_environment;

namespace test_name_characters_file {
namespace {

// "Ann" + the character + "Archer": a name that reads like "AnnArcher".
QString name_with(char32_t code) {
    // Building in UTF-32 puts a code point above the basic plane in whole. fromUcs4 with an
    // explicit size also keeps an embedded code 0, which would otherwise end the string.
    const std::u32string name = U"Ann" + std::u32string(1, code) + U"Archer";
    return QString::fromUcs4(name.data(), qsizetype(name.size()));
}

class test_name_characters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void which_characters_a_name_may_hold_data() {
        QTest::addColumn<uint>("code");
        // The shown column also serves as the expected verdict: a non-empty text means refused.
        QTest::addColumn<QString>("shown"); // how a refused one is named; empty when kept
        // C0 controls, DEL and C1 controls are named by their decimal value, for example 0x85
        // becomes "code 133".
        QTest::newRow("NUL") << 0x0u << "a control character (code 0)";
        QTest::newRow("start of heading") << 0x1u << "a control character (code 1)";
        QTest::newRow("tab") << 0x9u << "a control character (code 9)";
        QTest::newRow("unit separator") << 0x1Fu << "a control character (code 31)";
        QTest::newRow("delete") << 0x7Fu << "a control character (code 127)";
        QTest::newRow("next line") << 0x85u << "a control character (code 133)";
        QTest::newRow("last C1 control") << 0x9Fu << "a control character (code 159)";
        // Invisible characters are named as U+ and uppercase hex padded to at least four digits:
        // 0xAD gives U+00AD and 0xE0001 gives U+E0001.
        QTest::newRow("soft hyphen") << 0xADu << "an invisible character (U+00AD)";
        QTest::newRow("Arabic letter mark") << 0x61Cu << "an invisible character (U+061C)";
        QTest::newRow("zero width space") << 0x200Bu << "an invisible character (U+200B)";
        QTest::newRow("left-to-right mark") << 0x200Eu << "an invisible character (U+200E)";
        QTest::newRow("right-to-left mark") << 0x200Fu << "an invisible character (U+200F)";
        QTest::newRow("line separator") << 0x2028u << "an invisible character (U+2028)";
        QTest::newRow("paragraph separator") << 0x2029u << "an invisible character (U+2029)";
        QTest::newRow("left-to-right embedding") << 0x202Au << "an invisible character (U+202A)";
        QTest::newRow("pop directional formatting") << 0x202Cu << "an invisible character (U+202C)";
        QTest::newRow("right-to-left override") << 0x202Eu << "an invisible character (U+202E)";
        QTest::newRow("left-to-right isolate") << 0x2066u << "an invisible character (U+2066)";
        QTest::newRow("pop directional isolate") << 0x2069u << "an invisible character (U+2069)";
        QTest::newRow("byte order mark") << 0xFEFFu << "an invisible character (U+FEFF)";
        // Every other format character shows nothing too, in the basic plane and above it.
        QTest::newRow("Mongolian vowel separator") << 0x180Eu << "an invisible character (U+180E)";
        QTest::newRow("word joiner") << 0x2060u << "an invisible character (U+2060)";
        QTest::newRow("invisible plus") << 0x2064u << "an invisible character (U+2064)";
        QTest::newRow("inhibit symmetric swapping") << 0x206Au << "an invisible character (U+206A)";
        QTest::newRow("nominal digit shapes") << 0x206Fu << "an invisible character (U+206F)";
        QTest::newRow("interlinear annotation anchor") << 0xFFF9u << "an invisible character (U+FFF9)";
        QTest::newRow("interlinear annotation terminator") << 0xFFFBu << "an invisible character (U+FFFB)";
        QTest::newRow("language tag") << 0xE0001u << "an invisible character (U+E0001)";
        QTest::newRow("tag space") << 0xE0020u << "an invisible character (U+E0020)";
        QTest::newRow("tag latin capital A") << 0xE0041u << "an invisible character (U+E0041)";
        QTest::newRow("cancel tag") << 0xE007Fu << "an invisible character (U+E007F)";
        QTest::newRow("musical symbol begin beam") << 0x1D173u << "an invisible character (U+1D173)";
        QTest::newRow("musical symbol end phrase") << 0x1D17Au << "an invisible character (U+1D17A)";
        // Not format characters, but they show nothing either.
        QTest::newRow("combining grapheme joiner") << 0x34Fu << "an invisible character (U+034F)";
        QTest::newRow("Hangul choseong filler") << 0x115Fu << "an invisible character (U+115F)";
        QTest::newRow("Hangul jungseong filler") << 0x1160u << "an invisible character (U+1160)";
        QTest::newRow("Hangul filler") << 0x3164u << "an invisible character (U+3164)";
        QTest::newRow("halfwidth Hangul filler") << 0xFFA0u << "an invisible character (U+FFA0)";
        QTest::newRow("Khmer vowel inherent AQ") << 0x17B4u << "an invisible character (U+17B4)";
        QTest::newRow("Khmer vowel inherent AA") << 0x17B5u << "an invisible character (U+17B5)";
        // Unassigned code points Unicode keeps for more characters that show nothing.
        QTest::newRow("unassigned between the format ranges") << 0x2065u << "an invisible character (U+2065)";
        QTest::newRow("first unassigned before the specials") << 0xFFF0u << "an invisible character (U+FFF0)";
        QTest::newRow("last unassigned before the specials") << 0xFFF8u << "an invisible character (U+FFF8)";
        QTest::newRow("unassigned before the language tag") << 0xE0000u << "an invisible character (U+E0000)";
        QTest::newRow("unassigned after the language tag") << 0xE0002u << "an invisible character (U+E0002)";
        QTest::newRow("unassigned after the cancel tag") << 0xE0080u << "an invisible character (U+E0080)";
        QTest::newRow("unassigned before the variation selectors")
            << 0xE00FFu << "an invisible character (U+E00FF)";
        QTest::newRow("unassigned after the variation selectors")
            << 0xE01F0u << "an invisible character (U+E01F0)";
        QTest::newRow("last unassigned default-ignorable code point")
            << 0xE0FFFu << "an invisible character (U+E0FFF)";
        // Kept: letters of any script, blanks, the joiners real names need, and what lies just
        // outside the refused ranges.
        QTest::newRow("space") << 0x20u << "";
        QTest::newRow("no-break space") << 0xA0u << "";
        QTest::newRow("e acute") << 0xE9u << "";
        QTest::newRow("Arabic beh") << 0x628u << "";
        QTest::newRow("Devanagari ka") << 0x915u << "";
        QTest::newRow("zero width non-joiner") << 0x200Cu << "";
        QTest::newRow("zero width joiner") << 0x200Du << "";
        QTest::newRow("hyphen") << 0x2010u << "";
        // 0x202F follows the refused 0x202E, and 0x2070 follows 0x206F; these rows pin the upper
        // ends of those ranges.
        QTest::newRow("narrow no-break space") << 0x202Fu << "";
        QTest::newRow("superscript zero") << 0x2070u << "";
        // 0x350, 0x3163, 0xFFA1, 0x1D17B, 0x17B3 and 0x17B6 each sit right beside a refused single
        // character or range, so the rule must not widen by one.
        QTest::newRow("combining mark beside the grapheme joiner") << 0x350u << "";
        QTest::newRow("Hangul letter beside the filler") << 0x3163u << "";
        QTest::newRow("halfwidth Hangul letter beside the filler") << 0xFFA1u << "";
        QTest::newRow("CJK ideograph") << 0x4E2Du << "";
        QTest::newRow("emoji outside the basic plane") << 0x1F600u << "";
        QTest::newRow("musical combining mark after the format ones") << 0x1D17Bu << "";
        QTest::newRow("Khmer letter before the inherent vowels") << 0x17B3u << "";
        QTest::newRow("Khmer vowel sign after the inherent vowels") << 0x17B6u << "";
        // 0xE1000 is the first code point past the refused 0xE0000 to 0xE0FFF block.
        QTest::newRow("unassigned past the ignorable range") << 0xE1000u << "";
        // Variation selectors choose a glyph's form; real names hold them.
        QTest::newRow("first Mongolian free variation selector") << 0x180Bu << "";
        QTest::newRow("third Mongolian free variation selector") << 0x180Du << "";
        QTest::newRow("fourth Mongolian free variation selector") << 0x180Fu << "";
        QTest::newRow("first variation selector") << 0xFE00u << "";
        QTest::newRow("emoji presentation selector") << 0xFE0Fu << "";
        // 0xE0100 to 0xE01EF are kept, yet 0xE00FF and 0xE01F0 just outside them are refused, so
        // the selectors are cut out of the refused 0xE0000 to 0xE0FFF block.
        QTest::newRow("first ideographic variation selector") << 0xE0100u << "";
        QTest::newRow("last ideographic variation selector") << 0xE01EFu << "";
    }
    void which_characters_a_name_may_hold() {
        QFETCH(uint, code);
        QFETCH(QString, shown);
        const bool refused = !shown.isEmpty();
        QCOMPARE(is_refused_name_character(code), refused);
        // The character sits between kept letters, so the scan must find it inside a name and
        // report its code point, or -1 when it is kept.
        QCOMPARE(first_refused_name_character(name_with(code)), refused ? int(code) : -1);
        if (refused)
            QCOMPARE(refused_name_character_text(int(code)), shown);
    }

    void the_first_refused_character_is_named() {
        QCOMPARE(first_refused_name_character(QStringLiteral("Ann Archer")), -1);
        QCOMPARE(first_refused_name_character(QString()), -1);
        // The joiner at 0x200D is kept, so the scan reports 0x202E, the first refused character,
        // and stops before the later 0x200B.
        QCOMPARE(first_refused_name_character(QStringLiteral("A\u200Dn\u202En\u200Ba")), 0x202E);
        // Counted by code point: a character above the basic plane is found whole, before or after
        // a kept one that takes two units.
        QCOMPARE(first_refused_name_character(QString::fromUcs4(U"\U0001F600Ann\U000E0041\u202E")), 0xE0041);
        QCOMPARE(first_refused_name_character(QString::fromUcs4(U"\U000E0100Ann\U0001D173")), 0x1D173);
        // Both the emoji presentation selector and the ideographic selector are kept, so a name
        // made only of kept characters gives -1.
        QCOMPARE(first_refused_name_character(QString::fromUcs4(U"\U0001F600Ann\uFE0F\U000E0100")), -1);
    }

    // The box of a window's save names the field; a name the record already holds saves as it is.
    void a_save_checks_only_a_new_name_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("problem");
        // The message reads "The", the field, "holds", the refused character's text, then the
        // fixed closing words.
        const QString refused =
            QStringLiteral("The Employee Name holds an invisible character (U+202E), which "
                           "no name may hold. Remove it before saving.");
        QTest::newRow("plain new name") << "Ann Archer"
                                        << ""
                                        << "";
        QTest::newRow("new name with a joiner") << "Ann\u200DArcher"
                                                << ""
                                                << "";
        QTest::newRow("new name with an override") << "Ann\u202EArcher"
                                                   << "" << refused;
        // A refused character is allowed when the typed name equals the stored one.
        QTest::newRow("stored name kept") << "Ann\u202EArcher"
                                          << "Ann\u202EArcher"
                                          << "";
        // Blanks at the ends are trimmed before the comparison with the stored name, so this still
        // counts as unchanged.
        QTest::newRow("stored name kept, blanks around") << " Ann\u202EArcher "
                                                         << "Ann\u202EArcher"
                                                         << "";
        // One letter added makes the name new, so the override it still holds is refused.
        QTest::newRow("stored name changed") << "Ann\u202EArchers"
                                             << "Ann\u202EArcher" << refused;
        // A name cleaned of the stored override holds nothing refused and saves.
        QTest::newRow("stored one cleaned") << "AnnArcher"
                                            << "Ann\u202EArcher"
                                            << "";
        // The tab counts as refused in the typed text, so the stored name is read, yet the row
        // expects no problem because the tab is trimmed away.
        QTest::newRow("tab at the end, trimmed away") << "Ann Archer\t"
                                                      << "Ann Archer"
                                                      << "";
        const QString tagged = QString::fromUcs4(U"Ann\U000E0041Archer");
        QTest::newRow("new name with a tag character")
            << tagged << ""
            << "The Employee Name holds an invisible character (U+E0041), which no name may hold. Remove it "
               "before saving.";
        QTest::newRow("stored name with a tag character kept") << tagged << tagged << "";
        QTest::newRow("new name with a variation selector") << QString::fromUcs4(U"Ann\U000E0100Archer") << ""
                                                            << "";
        // Code 0 takes the control-character wording with its decimal code. The stored name
        // differs, so the typed one is new.
        QTest::newRow("NUL in a new name")
            << QStringLiteral("Ann") + QChar(0) + QStringLiteral("Archer") << "Ann Archer"
            << "The Employee Name holds a control character (code 0), which no name may hold. Remove it "
               "before saving.";
    }
    void a_save_checks_only_a_new_name() {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(QString, problem);
        test_environment env(test::database_kind::none);
        const QString field = QStringLiteral("Employee Name");
        // This overload takes the stored name directly as a string.
        QCOMPARE(name_character_problem(field, name, stored), problem);
        // The stored name is read only when the typed one holds a refused character.
        int reads = 0;
        // This overload takes a function for the stored name. The counter records how many times
        // it is called.
        QCOMPARE(name_character_problem(field, name,
                                        [&] {
                                            ++reads;
                                            return stored;
                                        }),
                 problem);
        // The function is called exactly once when the untrimmed typed name holds a refused
        // character, and never otherwise.
        QCOMPARE(reads, first_refused_name_character(name) >= 0 ? 1 : 0);
        if (!problem.isEmpty())
            env.boxes().expect(problem);
        // check_name_characters returns true exactly when there is no problem to show, so a
        // refused new name stops the save after its box.
        QCOMPARE(check_name_characters(field, name, stored), problem.isEmpty());
        CORVANE_VERIFY_BOXES(env);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_name_characters)

} // namespace
} // namespace test_name_characters_file

#include "test_name_characters.moc"
