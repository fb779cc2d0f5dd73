/*
 * Holds the values that dialogs leave for their callers; reset_dialog_protocol puts each one back,
 * the result to dialog_neutral.
 */
#include "platform/dialog_protocol.h"

namespace corvane {

int g_dialog_result = dialog_neutral;
int g_selected_id = 0;
QString g_import_file_path;
int g_calendar_start_day = 0;
QDate g_calendar_date;
QString g_calendar_date_text;

void reset_dialog_protocol() {
    g_dialog_result = dialog_neutral;
    g_selected_id = 0;
    g_import_file_path.clear();
    g_calendar_start_day = 0;
    g_calendar_date = QDate();
    g_calendar_date_text.clear();
}

} // namespace corvane
