#include "roster/editor/roster_menu_table.h"
#include "roster/editor/roster_rights.h"
#include "support/test_registry.h"

#include <QSet>
#include <QTest>

using namespace corvane;

namespace test_roster_menu_table_file {
namespace {

class test_roster_menu_table : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void names_are_unique_and_parents_come_first() {
        QSet<QString> menus;
        QSet<QString> names;
        for (const roster_menu_entry& entry : roster_menu_table()) {
            QVERIFY2(entry.parent.isEmpty() || menus.contains(entry.parent), qPrintable(entry.parent));
            if (entry.caption == QLatin1String("-")) {
                QVERIFY(entry.name.isEmpty());
                continue;
            }
            QVERIFY2(!names.contains(entry.name), qPrintable(entry.name));
            names.insert(entry.name);
            if (entry.flags & menu_submenu)
                menus.insert(entry.name);
        }
    }

    void every_item_a_right_takes_away_is_a_menu_item() {
        QSet<QString> names;
        for (const roster_menu_entry& entry : roster_menu_table())
            names.insert(entry.name);
        for (const roster_menu_key& key : roster_menu_keys())
            for (const QString& item : key.items)
                QVERIFY2(names.contains(item), qPrintable(item));
    }

    // A single ampersand marks the next letter as the item's access key: one before a blank
    // underlines the blank and the ampersand itself is never shown, so a caption that means "&"
    // must double it.
    void captions_show_their_ampersands() {
        for (const roster_menu_entry& entry : roster_menu_table()) {
            const QString marks = QString(entry.caption).remove(QStringLiteral("&&"));
            for (qsizetype at = marks.indexOf(u'&'); at >= 0; at = marks.indexOf(u'&', at + 1))
                QVERIFY2(at + 1 < marks.size() && !marks.at(at + 1).isSpace(), qPrintable(entry.caption));
        }
    }

    void pop_up_menus_start_hidden() {
        for (const roster_menu_entry& entry : roster_menu_table())
            if (entry.parent.isEmpty() && entry.name.startsWith(QLatin1String("mnuPopup")))
                QVERIFY2(entry.flags & menu_hidden, qPrintable(entry.name));
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_menu_table)

} // namespace
} // namespace test_roster_menu_table_file

#include "test_roster_menu_table.moc"
