/*
 * Checks the static menu table of the roster editor for consistency. Names must be unique, and
 * each parent must be a submenu listed earlier. Every item a rights key names must be present,
 * each ampersand in a caption must mark a real access key, and top-level pop-up menus must be
 * flagged hidden.
 */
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
    // Separators, whose caption is "-", carry no name and are skipped, so only named items must be
    // unique. A parent counts only if an earlier entry had menu_submenu.
    void names_are_unique_and_parents_come_first() {
        QSet<QString> menus;
        QSet<QString> names;
        for (const menu_entry& entry : roster_menu_table()) {
            const QString name = QString::fromUtf8(entry.name);
            const QString parent = QString::fromUtf8(entry.parent);
            QVERIFY2(parent.isEmpty() || menus.contains(parent), entry.parent);
            if (QString::fromUtf8(entry.caption) == QLatin1String("-")) {
                QVERIFY(name.isEmpty());
                continue;
            }
            QVERIFY2(!names.contains(name), entry.name);
            names.insert(name);
            if (entry.flags & menu_submenu)
                menus.insert(name);
        }
    }

    void every_item_a_right_takes_away_is_a_menu_item() {
        QSet<QString> names;
        for (const menu_entry& entry : roster_menu_table())
            names.insert(QString::fromUtf8(entry.name));
        for (const roster_menu_key& key : roster_menu_keys())
            for (const QString& item : key.items)
                QVERIFY2(names.contains(item), qPrintable(item));
    }

    // A single ampersand marks the next letter as the item's access key: one before a blank
    // underlines the blank and the ampersand itself is never shown, so a caption that means "&"
    // must double it.
    void captions_show_their_ampersands() {
        for (const menu_entry& entry : roster_menu_table()) {
            // Doubled ampersands are removed first, so each one left must be followed by a
            // non-blank character.
            const QString marks = QString::fromUtf8(entry.caption).remove(QStringLiteral("&&"));
            for (qsizetype at = marks.indexOf(u'&'); at >= 0; at = marks.indexOf(u'&', at + 1))
                QVERIFY2(at + 1 < marks.size() && !marks.at(at + 1).isSpace(), entry.caption);
        }
    }

    void pop_up_menus_start_hidden() {
        // Only top-level entries with an empty parent whose name starts with mnuPopup must carry
        // menu_hidden.
        for (const menu_entry& entry : roster_menu_table())
            if (*entry.parent == '\0' && QString::fromUtf8(entry.name).startsWith(QLatin1String("mnuPopup")))
                QVERIFY2(entry.flags & menu_hidden, entry.name);
    }
};

CORVANE_TEST_GUILESS_MAIN(test_roster_menu_table)

} // namespace
} // namespace test_roster_menu_table_file

#include "test_roster_menu_table.moc"
