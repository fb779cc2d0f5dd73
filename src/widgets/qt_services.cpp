/*
 * Gives the platform's message-box and file-pick services their Qt windows, and ties the wait
 * cursor and the beep to QApplication. install_qt_services registers one static instance of each
 * service, so the objects live for the whole run and the platform side holds only pointers to
 * them. Both box methods first take the input given during a holding command, then build a box
 * whose parent is the active window. show maps a style's button set to standard buttons and maps
 * the pressed one back to an mb_ code, while show_choice answers the index of the caption pressed.
 */
#include "widgets/qt_services.h"

#include "platform/beep.h"
#include "platform/busy.h"
#include "platform/file_pick.h"
#include "platform/message_box.h"
#include "widgets/command_hold_windows.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace corvane {

namespace {

class qt_message_boxes final : public message_box_service {
public:
    int show(const QString& text, int style, const QString& title) override {
        // A box of a holding command opens in front of what the planner clicked meanwhile.
        take_input_given_during_command();
        QMessageBox box(QApplication::activeWindow());
        prepare(box, text, style, title);
        struct button {
            QMessageBox::StandardButton qt;
            int result;
        };
        // Indexed by the style's button kind: 0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3
        // Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel. Each pair ties a Qt button to the mb_ code
        // returned when it is pressed.
        static const QList<QList<button>> sets = {
            {{QMessageBox::Ok, mb_ok}},
            {{QMessageBox::Ok, mb_ok}, {QMessageBox::Cancel, mb_cancel}},
            {{QMessageBox::Abort, mb_abort},
             {QMessageBox::Retry, mb_retry},
             {QMessageBox::Ignore, mb_ignore}},
            {{QMessageBox::Yes, mb_yes}, {QMessageBox::No, mb_no}, {QMessageBox::Cancel, mb_cancel}},
            {{QMessageBox::Yes, mb_yes}, {QMessageBox::No, mb_no}},
            {{QMessageBox::Retry, mb_retry}, {QMessageBox::Cancel, mb_cancel}},
        };
        const int kind = style & mb_buttons_mask;
        // A kind past the table falls back to the OK-only set: with six sets, kind 7 shows a
        // single OK button.
        const QList<button>& buttons = sets.value(kind < sets.size() ? kind : 0);
        for (const button& b : buttons)
            box.addButton(b.qt);
        // Button 3 wins when both default bits are set. The index is then clamped to the last
        // button, so a default_button3 style on the two-button Yes/No set makes No the default.
        const int default_index = (style & mb_default_button3) ? 2 : (style & mb_default_button2) ? 1 : 0;
        box.setDefaultButton(buttons.value(std::min<int>(default_index, buttons.size() - 1)).qt);
        // exec returns the StandardButton that was pressed, so it can be matched back against the
        // table.
        const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const button& b : buttons)
            if (b.qt == pressed)
                return b.result;
        // Closed by Esc or its close box: the cancel-like answer, else the default.
        for (const button& b : buttons)
            if (b.result == mb_cancel || b.result == mb_no)
                return b.result;
        // Reached only for the OK-only and Abort/Retry/Ignore sets, which hold neither Cancel nor
        // No, so the answer comes from the style.
        return default_message_box_answer(style);
    }

    // Answers the zero-based index of the caption pressed. added.value gives null for an
    // out-of-range index, so a default_button or escape_button outside the list sets nothing. When
    // none of the added buttons was clicked, escape_button is returned as given, even if it names
    // no button.
    int show_choice(const QString& text, const QStringList& buttons, int default_button, int escape_button,
                    int icon, const QString& title) override {
        take_input_given_during_command();
        QMessageBox box(QApplication::activeWindow());
        prepare(box, text, icon, title);
        QList<QPushButton*> added;
        for (const QString& caption : buttons)
            added << box.addButton(caption, QMessageBox::ActionRole);
        if (QPushButton* preset = added.value(default_button))
            box.setDefaultButton(preset);
        if (QPushButton* escape = added.value(escape_button))
            box.setEscapeButton(escape);
        box.exec();
        // clickedButton is null, or not one of the added buttons, when the box was left another
        // way; indexOf then gives -1.
        const auto pressed = added.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
        return pressed >= 0 ? int(pressed) : escape_button;
    }

private:
    // The icon bits of the style choose the icon. Any other value in those bits leaves the box
    // without one.
    static void prepare(QMessageBox& box, const QString& text, int style, const QString& title) {
        box.setWindowTitle(title);
        // Texts quote files and the database: never let them be read as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        switch (style & mb_icon_mask) {
        case mb_critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case mb_question:
            box.setIcon(QMessageBox::Question);
            break;
        case mb_exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case mb_information:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
        }
    }
};

// Both pickers answer an empty string when the user leaves without a file.
class qt_file_picks final : public file_pick_service {
public:
    QString open_file(const file_pick_request& r) override {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), r.title, start(r), r.filter);
    }
    QString save_file(const file_pick_request& r) override {
        QFileDialog dialog(QApplication::activeWindow(), r.title, start(r), r.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The pickers that borrow the save dialog only choose a name: never ask about overwriting.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!r.default_suffix.isEmpty())
            dialog.setDefaultSuffix(r.default_suffix);
        // An accepted dialog with no selected file still counts as no pick.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    }

private:
    // The dialog's starting path is the folder alone, the name alone, or both joined: folder
    // "data" and name "a.kdb" give "data/a.kdb".
    static QString start(const file_pick_request& r) {
        if (r.file_name.isEmpty())
            return r.initial_folder;
        return r.initial_folder.isEmpty() ? r.file_name : r.initial_folder + u'/' + r.file_name;
    }
};

} // namespace

// The statics give both services the lifetime of the program, since the setters keep plain
// pointers; a second call registers the same objects again. QApplication keeps override cursors as
// a stack, so each wait-hook call with true must be matched by one with false.
void install_qt_services() {
    static qt_message_boxes boxes;
    static qt_file_picks picks;
    set_message_box_service(&boxes);
    set_file_pick_service(&picks);
    set_wait_cursor_hook([](bool waiting) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    set_beep_hook([] { QApplication::beep(); });
}

} // namespace corvane
