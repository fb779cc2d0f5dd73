#pragma once
#include <QString>
#include <QStringList>

namespace corvane {

// Buttons, icons and default-button choices of a message box, combined with |.
enum message_box_style : int {
    mb_ok_only = 0,
    mb_ok_cancel = 1,
    mb_abort_retry_ignore = 2,
    mb_yes_no_cancel = 3,
    mb_yes_no = 4,
    mb_retry_cancel = 5,
    mb_critical = 16,
    mb_question = 32,
    mb_exclamation = 48,
    mb_information = 64,
    mb_default_button2 = 256,
    mb_default_button3 = 512,
};

// The button the user pressed.
enum message_box_result : int {
    mb_ok = 1,
    mb_cancel = 2,
    mb_abort = 3,
    mb_retry = 4,
    mb_ignore = 5,
    mb_yes = 6,
    mb_no = 7,
};

inline constexpr int mb_buttons_mask = 0x0F;
inline constexpr int mb_icon_mask = 0xF0;

// Who shows message boxes: a window implementation in the program, a scripted one in tests.
class message_box_service {
public:
    virtual ~message_box_service() = default;
    virtual int show(const QString& text, int style, const QString& title) = 0;
    // A box whose buttons carry their own captions (left to right); answers the index of the button
    // pressed. Enter presses default_button; Esc and the close box press escape_button. A service
    // that cannot show such a box answers the default button.
    virtual int show_choice(const QString& text, const QStringList& buttons, int default_button,
                            int escape_button, int icon, const QString& title) {
        (void)text, (void)buttons, (void)escape_button, (void)icon, (void)title;
        return default_button;
    }
};

// Shows a message box and returns the button pressed (a message_box_result).
// Without a title the box is captioned "Corvane". The text is shown as plain text, never as markup.
int message_box(const QString& text, int style = mb_ok_only, const QString& title = QString());

// A box with buttons of its own captions (see message_box_service::show_choice); icon is one of
// mb_critical, mb_question, mb_exclamation, mb_information or 0. Returns the index of the button
// pressed; without a service, or when nobody can be asked, the default button's.
int message_box_choice(const QString& text, const QStringList& buttons, int default_button, int escape_button,
                       int icon = 0, const QString& title = QString());

// A text from a file or the database as a message quotes it: past message_field_width characters
// it is cut and ends with "...", so that a huge field cannot flood a box.
inline constexpr int message_field_width = 60;
QString message_field(const QString& text);

// Installs the service; returns the previous one. Without one, boxes are written to stderr and
// answered with the default button.
message_box_service* set_message_box_service(message_box_service* service);

// The answer a box gets when nobody can be asked: its first (default) button, or the one chosen
// with mb_default_button2/3.
int default_message_box_answer(int style);

} // namespace corvane
