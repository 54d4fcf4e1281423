-- Rows are copied between databases by column name; every filters database holds at least
-- these columns. Reserved only travels with the row.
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
