-- ============================================================================
-- TIMESHEET TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Timesheet mingguan karyawan: header berisi karyawan, minggu,
--              total jam, jam billable dan persetujuan; item berisi jam kerja
--              per hari per proyek dan task, billable atau tidak.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel timesheet dan timesheet_item
--              dan diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke keduanya: di katalog ini tidak ada, tetapi tabel
--              Anda sendiri bisa saja. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master employee serta template project dan task harus
-- sudah ada sebelum script ini dijalankan; timesheet dibuat sebelum
-- timesheet_item. Urutan insert: header timesheet per karyawan per minggu
-- lebih dulu, lalu baris jam kerja harian.
--
-- Menghapus timesheet ikut menghapus semua barisnya (CASCADE); hapus hanya
-- selama draft. Karyawan, proyek dan task yang sudah dicatat di timesheet
-- tidak bisa dihapus (RESTRICT), karena jam kerja adalah dasar biaya proyek,
-- tagihan time_material dan utilisasi karyawan. task_id boleh kosong untuk
-- pekerjaan proyek yang tidak dipecah menjadi task (rapat, support umum).
--
-- Relasi timesheet:
--   employee_id → employee.employee_id (RESTRICT, NOT NULL)
--
-- Relasi timesheet_item:
--   timesheet_id → timesheet.timesheet_id (CASCADE, NOT NULL)
--   project_id → project.project_id (RESTRICT, NOT NULL)
--   task_id → task.task_id (RESTRICT, nullable)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS timesheet_item CASCADE;
DROP TABLE IF EXISTS timesheet CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: timesheet (HEADER)
-- Description: Timesheet satu karyawan untuk satu minggu kerja
-- ----------------------------------------------------------------------------
CREATE TABLE timesheet (
    timesheet_id     VARCHAR(36) PRIMARY KEY,
    timesheet_number VARCHAR(20) NOT NULL,
    week_start_date  DATE NOT NULL,
    employee_id      VARCHAR(36) NOT NULL,
    total_hours      NUMERIC(7,2) NOT NULL DEFAULT 0,
    billable_hours   NUMERIC(7,2) NOT NULL DEFAULT 0,
    status           VARCHAR(20) NOT NULL DEFAULT 'draft',
    approved_by      VARCHAR(70),
    approved_at      TIMESTAMP,
    notes            VARCHAR(255),
    created_at       TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by       VARCHAR(70),
    updated_at       TIMESTAMP,
    updated_by       VARCHAR(70),

    CONSTRAINT uq_timesheet_number UNIQUE (timesheet_number),
    CONSTRAINT chk_timesheet_total_hours CHECK (total_hours >= 0),
    CONSTRAINT chk_timesheet_billable_hours CHECK (billable_hours >= 0),
    CONSTRAINT chk_timesheet_status CHECK (status IN ('draft', 'submitted', 'approved', 'rejected')),

    CONSTRAINT fk_timesheet_employee FOREIGN KEY (employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_timesheet_employee ON timesheet(employee_id);
CREATE INDEX idx_timesheet_week_start ON timesheet(week_start_date);
CREATE INDEX idx_timesheet_status ON timesheet(status);

-- ----------------------------------------------------------------------------
-- Table: timesheet_item (DETAIL)
-- Description: Jam kerja satu hari untuk satu proyek atau task
-- ----------------------------------------------------------------------------
CREATE TABLE timesheet_item (
    timesheet_item_id VARCHAR(36) PRIMARY KEY,
    timesheet_id      VARCHAR(36) NOT NULL,
    line_no           INTEGER NOT NULL,
    work_date         DATE NOT NULL,
    project_id        VARCHAR(36) NOT NULL,
    task_id           VARCHAR(36),
    hours             NUMERIC(7,2) NOT NULL,
    is_billable       BOOLEAN NOT NULL DEFAULT TRUE,
    description       VARCHAR(255),
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_timesheet_item_line UNIQUE (timesheet_id, line_no),
    CONSTRAINT chk_timesheet_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_timesheet_item_hours CHECK (hours >= 0 AND hours <= 24),

    CONSTRAINT fk_timesheet_item_header FOREIGN KEY (timesheet_id)
        REFERENCES timesheet(timesheet_id) ON DELETE CASCADE,
    CONSTRAINT fk_timesheet_item_project FOREIGN KEY (project_id)
        REFERENCES project(project_id) ON DELETE RESTRICT,
    CONSTRAINT fk_timesheet_item_task FOREIGN KEY (task_id)
        REFERENCES task(task_id) ON DELETE RESTRICT
);

CREATE INDEX idx_timesheet_item_project ON timesheet_item(project_id);
CREATE INDEX idx_timesheet_item_task ON timesheet_item(task_id);
CREATE INDEX idx_timesheet_item_work_date ON timesheet_item(work_date);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama timesheet:
--   timesheet_number         : nomor timesheet, format TS-YYYYMM-NNNN, unik;
--                              bulan nomor mengikuti week_start_date
--   week_start_date          : hari Senin awal minggu kerja; minggu berakhir
--                              hari Minggu (week_start_date + 6)
--   employee_id              : karyawan pemilik timesheet; satu karyawan satu
--                              timesheet per minggu
--   total_hours              : jumlah hours semua item
--   billable_hours           : jumlah hours item dengan is_billable = TRUE;
--                              dasar utilisasi dan tagihan time_material
--   approved_by, approved_at : username dan waktu persetujuan atasan atau PM;
--                              kosong sampai approved
--   notes                    : alasan penolakan (rejected) atau catatan
--                              karyawan
--
-- Penjelasan kolom utama timesheet_item:
--   work_date           : tanggal kerja, harus di dalam minggu timesheet
--   project_id, task_id : proyek dan task yang dikerjakan; task boleh kosong
--                         untuk pekerjaan umum proyek
--   hours               : jam kerja dalam desimal (1.50 = 1 jam 30 menit), 0
--                         sampai 24 per baris
--   is_billable         : TRUE untuk pekerjaan customer yang dihitung
--                         utilisasi (dan ditagih per jam pada proyek
--                         time_material)
--   description         : uraian singkat pekerjaan; muncul di lampiran tagihan
--                         time_material
--
-- Status workflow (header):
--   draft     → diisi karyawan selama minggu berjalan; item bebas diubah
--   submitted → dikirim untuk disetujui; item dikunci dan jam mulai dihitung
--               ke actual_hours task
--   approved  → disetujui; jam masuk ke biaya proyek (actual_cost) dan tagihan
--               time_material
--   rejected  → dikembalikan dengan alasan di notes; karyawan memperbaiki lalu
--               submit lagi
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   employee : EMP-0002, EMP-0007
--   project  : PRJ-202605-0001, PRJ-202605-0003, PRJ-202605-0004 (template
--              project)
--   task     : TSK-202605-0001, TSK-202605-0003 (template task)
--
-- Tabel referensi contoh data (timesheet):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +------------------+-----------------+----------+-------------+----------------+-----------+-------------+
-- | timesheet_number | week_start_date | employee | total_hours | billable_hours | status    | approved_by |
-- +------------------+-----------------+----------+-------------+----------------+-----------+-------------+
-- | TS-202605-0001   | 2026-05-04      | EMP-0007 |       34.00 |          26.00 | approved  | andi.wijaya |
-- | TS-202605-0002   | 2026-05-11      | EMP-0007 |       40.00 |          32.00 | approved  | andi.wijaya |
-- | TS-202605-0003   | 2026-05-18      | EMP-0002 |        6.00 |           6.00 | submitted | (kosong)    |
-- | TS-202605-0004   | 2026-05-18      | EMP-0007 |       44.00 |          36.00 | rejected  | (kosong)    |
-- | TS-202605-0005   | 2026-05-25      | EMP-0007 |       16.00 |          16.00 | draft     | (kosong)    |
-- +------------------+-----------------+----------+-------------+----------------+-----------+-------------+
--
-- Tabel referensi contoh data (timesheet_item):
--
-- +----------------+---------+------------+-----------------+-----------------+-------+-------------+------------------------------------+
-- | timesheet      | line_no | work_date  | project         | task            | hours | is_billable | description                        |
-- +----------------+---------+------------+-----------------+-----------------+-------+-------------+------------------------------------+
-- | TS-202605-0001 |       1 | 2026-05-04 | PRJ-202605-0001 | TSK-202605-0001 |  8.00 | true        | Workshop kebutuhan hari 1          |
-- | TS-202605-0001 |       2 | 2026-05-05 | PRJ-202605-0001 | TSK-202605-0001 |  6.00 | true        | Workshop kebutuhan hari 2          |
-- | TS-202605-0001 |       3 | 2026-05-06 | PRJ-202605-0003 | (kosong)        |  8.00 | true        | Survei lokasi dan desain jaringan  |
-- | TS-202605-0001 |       4 | 2026-05-07 | PRJ-202605-0004 | (kosong)        |  8.00 | false       | Support harian retainer            |
-- | TS-202605-0001 |       5 | 2026-05-08 | PRJ-202605-0001 | TSK-202605-0001 |  4.00 | true        | Notulen dan daftar kebutuhan final |
-- | TS-202605-0003 |       1 | 2026-05-18 | PRJ-202605-0001 | TSK-202605-0003 |  3.50 | true        | Mapping kolom master customer lama |
-- | TS-202605-0003 |       2 | 2026-05-19 | PRJ-202605-0001 | TSK-202605-0003 |  2.50 | true        | Uji impor 50 data produk           |
-- +----------------+---------+------------+-----------------+-----------------+-------+-------------+------------------------------------+
--
-- Perhitungan TS-202605-0001: total_hours 8.00 + 6.00 + 8.00 + 8.00 + 4.00 =
-- 34.00; billable_hours 34.00 - 8.00 (retainer) = 26.00. Jam TSK-202605-0001 =
-- 8.00 + 6.00 + 4.00 = 18.00, sama dengan actual_hours di contoh task.
-- TS-202605-0004 ditolak dengan notes "Jam 2026-05-19 tercatat dua kali, mohon
-- dikoreksi". Baris item TS-202605-0002, TS-202605-0004 dan TS-202605-0005
-- tidak ditampilkan.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Satu karyawan hanya punya satu timesheet per minggu. Tabel ini tidak
--    memakai UNIQUE (employee_id, week_start_date); aplikasi mengecek sebelum
--    membuat timesheet baru dan mengunci baris karyawan selama pengecekan.
-- 2. total_hours dan billable_hours adalah nilai turunan dari item; hitung
--    ulang setiap kali item berubah, dalam satu transaksi database.
-- 3. Aturan work_date di antara week_start_date dan week_start_date + 6, serta
--    jumlah jam per tanggal tidak lebih dari 24, melibatkan beberapa baris
--    sehingga divalidasi aplikasi, bukan CHECK.
-- 4. Saat approved, aplikasi memperbarui task.actual_hours dan
--    project.actual_cost (hours x tarif biaya karyawan) dalam transaksi yang
--    sama; saat rejected, jam yang sudah dihitung saat submitted dikurangkan
--    lagi.
-- 5. Proyek berstatus planning, completed atau cancelled tidak menerima jam
--    baru; task yang dipilih harus milik project_id yang sama (validasi
--    aplikasi).
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
