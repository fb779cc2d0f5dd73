#pragma once
// A private copy of the tables automatic scheduling writes, so that a run does its work without
// holding the shared database's write lock: while the copy is open the connection's TEMP schema
// holds tables of the same names (bookings, requirement rows, required shifts and the candidate
// work table), which every unqualified statement of this connection finds before the shared ones.
// The scheduler reads its own saved days back from them as it goes.
//
// At the end the run's changes reach the shared file in one short transaction (publish): every group
// of rows the run changed (an employee's bookings of one kind on a date, the requirement rows or
// required shifts of one location, class and job description on a date) is replaced by the run's
// rows. When another planner has changed any of those groups since the copy was taken, nothing is
// written. The candidate work table is the run's own and is not written back.
//
// Every statement of the program's connection finds the copy while it is open, so the run holds
// the program until it has ended (copy_command_scope): no other command starts meanwhile and
// writes into the copy, to be dropped with it.
#include "platform/command_hold.h"
#include "platform/db/database.h"
#include "roster/model/row_group_digests.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace corvane {

class scheduling_copy {
public:
    // Copies the tables; the run may change rows dated first..last.
    scheduling_copy(const QDate& first, const QDate& last);
    // Drops the copy: what was not published is discarded.
    ~scheduling_copy();
    scheduling_copy(const scheduling_copy&) = delete;
    scheduling_copy& operator=(const scheduling_copy&) = delete;

    // Writes the run's changed groups to the shared tables in one transaction and drops the copy.
    // False, with nothing written, when another planner has changed one of those groups meanwhile.
    bool publish();

private:
    struct table_copy {
        row_group_layout layout;
        QStringList columns;
        row_groups at_copy;
    };
    void drop();

    // Begins before the copy is taken and ends after it is dropped.
    copy_command_scope hold_;
    QDate first_;
    QDate last_;
    QList<table_copy> tables_;
    QStringList copied_;
    // The run's transactions write only the copy: they take no write lock on the shared file.
    db::private_copy_scope private_writes_;
};

} // namespace corvane
