-- New lotteries are appended by column position: keep this column order.
CREATE TABLE IF NOT EXISTS lottery (
    "Groups" TEXT,
    Country_State TEXT,
    Lottery_Name TEXT,
    "From" INTEGER,
    "Match" INTEGER,
    Bouns INTEGER,
    Lottery_File TEXT
);

-- The page on display: the page loader writes all three fields as text, ID included.
CREATE TABLE IF NOT EXISTS Tickets (
    ID TEXT,
    Tickets TEXT,
    Tag TEXT
);


-- Column names are our own: the report writes by position and its grid shows the names as titles.
CREATE TABLE IF NOT EXISTS FilterReport (
    Num TEXT,
    Filter_Name TEXT,
    Tickets_Count TEXT
);

-- Column names are our own: the check writes by position and its grid shows the names as titles.
CREATE TABLE IF NOT EXISTS CheckWinning (
    Win_No TEXT,
    Ticket_No TEXT,
    Ticket_Numbers TEXT
);

-- Only AppearCount is used by name (compared as a number), the other names are our own.
CREATE TABLE IF NOT EXISTS nsStat (
    Num INTEGER,
    Combination TEXT,
    AppearCount INTEGER,
    Share TEXT
);

CREATE TABLE IF NOT EXISTS Validation (
    Verification TEXT,
    Drawings TEXT,
    PerdictionPos1 TEXT,
    PerdictionPos2 TEXT,
    PerdictionPos3 TEXT,
    PerdictionPos4 TEXT,
    CorrectNumbers TEXT,
    CorrectCount TEXT
);

-- Opened by the prediction window but never read or written: the columns are a placeholder.
CREATE TABLE IF NOT EXISTS perdiction (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Position TEXT,
    Numbers TEXT
);

-- Value-frequency summary. Column names are our own: rows are written by position, the last column stays hidden.
CREATE TABLE IF NOT EXISTS tmp (
    Num_Value TEXT,
    Frequency TEXT,
    Share TEXT,
    Skips TEXT,
    Average_Skip TEXT,
    Current_Skip TEXT,
    Spare TEXT
);

-- Drawing range of the filter assistant: key and numbers of each drawing line. Column names are our own.
CREATE TABLE IF NOT EXISTS tmpDrawings (
    Drawing_Date TEXT,
    Numbers TEXT
);

-- Statistics page tables: one row per drawing, key and numbers first, every value text.
-- Column names are our own: the code addresses fields by position, the grids and charts show the names as titles.

CREATE TABLE IF NOT EXISTS ComprehensiveAnalyze (
    Drawing_Date TEXT,
    Numbers TEXT,
    Units_0 TEXT,
    Units_1 TEXT,
    Units_2 TEXT,
    Units_3 TEXT,
    Units_4 TEXT,
    Units_5 TEXT,
    Units_6 TEXT,
    Units_7 TEXT,
    Units_8 TEXT,
    Units_9 TEXT,
    Odd TEXT,
    Even TEXT,
    High TEXT,
    Low TEXT,
    Prime TEXT,
    Number_Sum TEXT,
    Average_Value TEXT,
    Unit_Number_Sum TEXT,
    Unit_Number_Different TEXT,
    Successive TEXT,
    Successive_Groups TEXT,
    Odd_Successive TEXT,
    Even_Successive TEXT,
    Minimum_Number TEXT,
    Maximum_Number TEXT,
    First_Last_Distance TEXT,
    Max_Distance TEXT,
    Smallest_Distance TEXT,
    Different_Distance TEXT,
    AC TEXT,
    Same_Last_Drawn TEXT
);

-- Shared with the prediction trend table: eight blocks of ten digit cells.
CREATE TABLE IF NOT EXISTS DrawingsDistributing (
    Drawing_Date TEXT,
    Numbers TEXT,
    P1_0 TEXT,
    P1_1 TEXT,
    P1_2 TEXT,
    P1_3 TEXT,
    P1_4 TEXT,
    P1_5 TEXT,
    P1_6 TEXT,
    P1_7 TEXT,
    P1_8 TEXT,
    P1_9 TEXT,
    P2_0 TEXT,
    P2_1 TEXT,
    P2_2 TEXT,
    P2_3 TEXT,
    P2_4 TEXT,
    P2_5 TEXT,
    P2_6 TEXT,
    P2_7 TEXT,
    P2_8 TEXT,
    P2_9 TEXT,
    P3_0 TEXT,
    P3_1 TEXT,
    P3_2 TEXT,
    P3_3 TEXT,
    P3_4 TEXT,
    P3_5 TEXT,
    P3_6 TEXT,
    P3_7 TEXT,
    P3_8 TEXT,
    P3_9 TEXT,
    P4_0 TEXT,
    P4_1 TEXT,
    P4_2 TEXT,
    P4_3 TEXT,
    P4_4 TEXT,
    P4_5 TEXT,
    P4_6 TEXT,
    P4_7 TEXT,
    P4_8 TEXT,
    P4_9 TEXT,
    P5_0 TEXT,
    P5_1 TEXT,
    P5_2 TEXT,
    P5_3 TEXT,
    P5_4 TEXT,
    P5_5 TEXT,
    P5_6 TEXT,
    P5_7 TEXT,
    P5_8 TEXT,
    P5_9 TEXT,
    P6_0 TEXT,
    P6_1 TEXT,
    P6_2 TEXT,
    P6_3 TEXT,
    P6_4 TEXT,
    P6_5 TEXT,
    P6_6 TEXT,
    P6_7 TEXT,
    P6_8 TEXT,
    P6_9 TEXT,
    P7_0 TEXT,
    P7_1 TEXT,
    P7_2 TEXT,
    P7_3 TEXT,
    P7_4 TEXT,
    P7_5 TEXT,
    P7_6 TEXT,
    P7_7 TEXT,
    P7_8 TEXT,
    P7_9 TEXT,
    P8_0 TEXT,
    P8_1 TEXT,
    P8_2 TEXT,
    P8_3 TEXT,
    P8_4 TEXT,
    P8_5 TEXT,
    P8_6 TEXT,
    P8_7 TEXT,
    P8_8 TEXT,
    P8_9 TEXT
);

CREATE TABLE IF NOT EXISTS DrawingsNumber (
    Drawing_Date TEXT,
    Numbers TEXT,
    Number_1 TEXT,
    Number_2 TEXT,
    Number_3 TEXT,
    Number_4 TEXT,
    Number_5 TEXT,
    Number_6 TEXT,
    Number_7 TEXT,
    Number_8 TEXT,
    Number_9 TEXT,
    Number_10 TEXT,
    Number_11 TEXT,
    Number_12 TEXT,
    Number_13 TEXT,
    Number_14 TEXT,
    Number_15 TEXT
);

CREATE TABLE IF NOT EXISTS hotcold (
    Drawing_Date TEXT,
    Numbers TEXT,
    Hot TEXT,
    Cold TEXT,
    Warm TEXT,
    Hot_Hits TEXT,
    Cold_Hits TEXT,
    Warm_Hits TEXT
);

CREATE TABLE IF NOT EXISTS OddEven (
    Drawing_Date TEXT,
    Numbers TEXT,
    Odd_Digits TEXT,
    Even_Digits TEXT,
    Odd_Count TEXT,
    Even_Count TEXT,
    Odd_Sum TEXT,
    Even_Sum TEXT,
    Pattern TEXT
);

CREATE TABLE IF NOT EXISTS BigSmall (
    Drawing_Date TEXT,
    Numbers TEXT,
    Low_Digits TEXT,
    High_Digits TEXT,
    Low_Count TEXT,
    High_Count TEXT,
    Low_Sum TEXT,
    High_Sum TEXT,
    Pattern TEXT
);

CREATE TABLE IF NOT EXISTS BeJoined (
    Drawing_Date TEXT,
    Numbers TEXT,
    Successive TEXT,
    Successive_Groups TEXT,
    Odd_Successive TEXT,
    Even_Successive TEXT
);

CREATE TABLE IF NOT EXISTS SumA (
    Drawing_Date TEXT,
    Numbers TEXT,
    Number_Sum TEXT,
    High_Sum TEXT,
    Low_Sum TEXT,
    Odd_Sum TEXT,
    Even_Sum TEXT,
    Prime_Sum TEXT,
    Root_Sum TEXT
);

CREATE TABLE IF NOT EXISTS Apart (
    Drawing_Date TEXT,
    Numbers TEXT,
    First_Last_Distance TEXT,
    Max_Distance TEXT,
    Smallest_Distance TEXT,
    Different_Distance TEXT
);

-- The range columns are retitled at run time, the unused ones hidden by their Tmp prefix.
CREATE TABLE IF NOT EXISTS IntervalA (
    Drawing_Date TEXT,
    Numbers TEXT,
    Tmp1 TEXT,
    Tmp2 TEXT,
    Tmp3 TEXT,
    Tmp4 TEXT
);

CREATE TABLE IF NOT EXISTS ACA (
    Drawing_Date TEXT,
    Numbers TEXT,
    AC TEXT
);

CREATE TABLE IF NOT EXISTS Residue (
    Drawing_Date TEXT,
    Numbers TEXT,
    Pattern TEXT,
    Residue_0 TEXT,
    Residue_1 TEXT,
    Residue_2 TEXT,
    Residue_3 TEXT,
    Residue_4 TEXT,
    Residue_5 TEXT,
    Residue_6 TEXT,
    Residue_7 TEXT,
    Residue_8 TEXT,
    Residue_9 TEXT
);

CREATE TABLE IF NOT EXISTS Multiple (
    Drawing_Date TEXT,
    Numbers TEXT,
    Pattern TEXT,
    Multiple_7 TEXT,
    Multiple_5 TEXT,
    Multiple_3 TEXT,
    Even_Numbers TEXT,
    Other_Numbers TEXT
);

-- Rewritten with one row per number, the last three columns stay hidden.
CREATE TABLE IF NOT EXISTS AppearCount (
    Number TEXT,
    Together_0 TEXT,
    Together_1 TEXT,
    Together_2 TEXT,
    Together_3 TEXT,
    Together_4_More TEXT,
    Spare_1 TEXT,
    Spare_2 TEXT,
    Spare_3 TEXT
);

CREATE TABLE IF NOT EXISTS BeforeDrawings (
    Drawing_Date TEXT,
    Numbers TEXT,
    Prior_1 TEXT,
    Prior_2 TEXT,
    Prior_3 TEXT,
    Prior_4 TEXT,
    Last_2_Together TEXT,
    Last_3_Together TEXT,
    Last_4_Together TEXT,
    Last_5_Together TEXT
);

-- The token of a change of several files that commits together with rows of this database (a
-- project load): after a kill, the token's row says whether the change was committed.
CREATE TABLE IF NOT EXISTS FileChanges (
    Token TEXT
);
