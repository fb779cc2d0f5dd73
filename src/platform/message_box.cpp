/*
 * Shows message boxes through an installed service or, with none, writes the caption and text as a
 * warning and answers as if the default button had been pressed.
 */
#include "platform/message_box.h"

#include <QDebug>

namespace corvane {

namespace {
message_box_service* g_message_box_service = nullptr;
}

// The default-button flags pick the column (button3 wins when both are set) and the low four bits
// pick the row; e.g. mb_yes_no_cancel | mb_default_button2 gives row 3, column 1, mb_no. A buttons
// value of 6 or more answers mb_ok.
int default_message_box_answer(int style) {
    int choice = 0;
    if (style & mb_default_button3)
        choice = 2;
    else if (style & mb_default_button2)
        choice = 1;
    // Rows follow the button sets 0 to 5; a two-button row repeats its last answer, so choosing a
    // third default still lands on a button the box has.
    static const int answers[6][3] = {
        {mb_ok, mb_ok, mb_ok},      {mb_ok, mb_cancel, mb_cancel}, {mb_abort, mb_retry, mb_ignore},
        {mb_yes, mb_no, mb_cancel}, {mb_yes, mb_no, mb_no},        {mb_retry, mb_cancel, mb_cancel},
    };
    const int buttons = style & mb_buttons_mask;
    return buttons < 6 ? answers[buttons][choice] : mb_ok;
}

int message_box(const QString& text, int style, const QString& title) {
    const QString caption = title.isEmpty() ? QStringLiteral("Corvane") : title;
    if (g_message_box_service)
        return g_message_box_service->show(text, style, caption);
    qWarning().noquote() << caption << ":" << text;
    return default_message_box_answer(style);
}

int message_box_choice(const QString& text, const QStringList& buttons, int default_button, int escape_button,
                       int icon, const QString& title) {
    const QString caption = title.isEmpty() ? QStringLiteral("Corvane") : title;
    // Only the icon bits of `icon` reach the service; any button or default-button bits in it are
    // dropped.
    if (g_message_box_service)
        return g_message_box_service->show_choice(text, buttons, default_button, escape_button, icon & mb_icon_mask,
                                      caption);
    qWarning().noquote() << caption << ":" << text;
    return default_button;
}

// A 75-character text becomes its first 60 characters followed by "...", 63 in all; a text of
// exactly 60 stays as it is.
QString message_field(const QString& text) {
    if (text.size() <= message_field_width)
        return text;
    return text.left(message_field_width) + QStringLiteral("...");
}

message_box_service* set_message_box_service(message_box_service* service) {
    auto* previous = g_message_box_service;
    g_message_box_service = service;
    return previous;
}

} // namespace corvane
