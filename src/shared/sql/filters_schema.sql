-- Rows are copied between databases by column position: keep this column order
-- identical in every filters database. Reserved only travels with the row.
CREATE TABLE IF NOT EXISTS Filters (
    ID TEXT,
    Checked TEXT,
    Condition_Caption TEXT,
    Condition_Name TEXT,
    Condition_Type TEXT,
    Condition_Tag TEXT,
    Condition TEXT,
    Condition_Memo TEXT,
    IncludePos TEXT,
    HoldRemove TEXT,
    Reserved TEXT
);
