#pragma once
#include <QString>

namespace corvane {

struct file_pick_request {
    QString title;
    QString filter; // Qt filter text, e.g. "Database (*.kdb);;All files (*)"
    QString initial_folder;
    QString file_name;      // proposed name
    QString default_suffix; // added when the chosen name has none
};

// Who asks the user for a file: file dialogs in the program, scripted answers in tests.
// Each returns the chosen path, or an empty text when the user cancelled.
class file_pick_service {
public:
    virtual ~file_pick_service() = default;
    virtual QString open_file(const file_pick_request& request) = 0;
    virtual QString save_file(const file_pick_request& request) = 0;
};

QString pick_file_to_open(const file_pick_request& request);
QString pick_file_to_save(const file_pick_request& request);
file_pick_service* set_file_pick_service(file_pick_service* service);

} // namespace corvane
