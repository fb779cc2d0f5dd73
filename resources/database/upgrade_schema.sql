-- The upgrade database: the upgrades that bring an older program database to the current
-- layout, each a sequence of steps. It ships empty of rows until an upgrade is authored.

-- One row per upgrade, from one database version to the next. successful_implementation is
-- kept so that the table matches the program database's copy, into which rows are copied.
CREATE TABLE upgrade (
    upgrade_id INTEGER PRIMARY KEY,
    from_version TEXT COLLATE NOCASE,
    to_version TEXT COLLATE NOCASE,
    successful_implementation INTEGER NOT NULL DEFAULT 0 CHECK (successful_implementation IN (0, 1))
);

-- The steps of an upgrade, run in sequence_nr order inside one transaction. upgrade_type:
-- 1, 3, 4, 6 run sql_string; 2 runs it and then moves field_name of table_name to
-- ordinal_position; 5 renames the table sql_string to table_name; 7 runs the code step named
-- in code_to_execute.
CREATE TABLE upgrade_sql (
    upgrade_id INTEGER,
    sequence_nr REAL,
    upgrade_type INTEGER,
    table_name TEXT COLLATE NOCASE,
    field_name TEXT COLLATE NOCASE,
    ordinal_position INTEGER,
    sql_string TEXT COLLATE NOCASE,
    code_to_execute TEXT COLLATE NOCASE
);
CREATE INDEX upgrade_sql_by_upgrade_id_sequence_nr ON upgrade_sql (upgrade_id, sequence_nr);
