#pragma once
#include <QList>
#include <QString>
#include <QVariant>

namespace corvane {

// A class's overtime bands as its windows' grid shows them: number, code, hours and per cent.
struct overtime_band_row {
    int Sequence_Nr = 0;
    QString Overtime_Code;
    QVariant Duration;
    int Penalty = 0;
};

enum overtime_band_column { band_sequence_nr = 0, band_code = 1, band_duration = 2, band_penalty = 3 };

QList<overtime_band_row> load_overtime_bands(int class_id);

// Adds the next band (1 hour at 100 per cent), coded "OT"n, or abbreviation "-OT"n when the
// class has an abbreviation; the bands stay numbered 1..n. Gives the new band's number.
int add_overtime_band(int class_id, const QString& abbreviation);

// Deletes the band and closes the gap at once, in one transaction: the wages and the payroll
// file read bands 1..count, so no moment may leave a gap. Codes stay as they were.
void delete_overtime_band(int class_id, int sequence_nr);

// Whether a typed cell value may be stored (the grid puts the old value back otherwise). Codes
// pass as typed; a duration must be a number below 24 hours and a whole number of roster
// periods (that refusal alone has its message); a penalty must be a non-empty run of digits
// within a whole per-cent number.
bool accept_overtime_cell(int column, const QString& typed);

// Writes one accepted cell of the band.
void update_overtime_band_cell(int class_id, int sequence_nr, int column, const QString& typed);

} // namespace corvane
