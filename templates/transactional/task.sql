-- ============================================================================
-- TASK TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Tugas dalam proyek: header berisi proyek, penanggung jawab,
--              prioritas, jadwal, estimasi dan realisasi jam kerja; checklist
--              berisi langkah-langkah kecil yang dicentang sampai tugas
--              selesai.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel task dan task_checklist dan
--              diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke keduanya: di katalog ini 1 foreign key, di tabel
--              timesheet_item. Skrip ini tidak membuatnya kembali. Di database
--              berisi data, jangan jalankan ulang skrip ini; ubah tabel dengan
--              ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master employee dan template project harus sudah ada
-- sebelum script ini dijalankan; task dibuat sebelum task_checklist. Template
-- timesheet merujuk ke tabel task, jadi jalankan script ini lebih dulu. Urutan
-- insert: proyek lebih dulu, lalu task, lalu baris checklist-nya.
--
-- Menghapus task ikut menghapus checklist-nya (CASCADE), tetapi task yang
-- sudah dicatat di timesheet tidak bisa dihapus (timesheet_item.task_id
-- memakai RESTRICT); batalkan lewat status cancelled. Proyek dan karyawan yang
-- dipakai task tidak bisa dihapus (RESTRICT). assignee_employee_id boleh
-- kosong untuk task di backlog yang belum dibagikan.
--
-- Relasi task:
--   project_id → project.project_id (RESTRICT, NOT NULL)
--   assignee_employee_id → employee.employee_id (RESTRICT, nullable)
--
-- Relasi task_checklist:
--   task_id → task.task_id (CASCADE, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS task_checklist CASCADE;
DROP TABLE IF EXISTS task CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: task (HEADER)
-- Description: Tugas proyek dengan penanggung jawab, prioritas dan tenggat
-- ----------------------------------------------------------------------------
CREATE TABLE task (
    task_id              VARCHAR(36) PRIMARY KEY,
    task_number          VARCHAR(20) NOT NULL,
    title                VARCHAR(100) NOT NULL,
    start_date           DATE,
    due_date             DATE,
    completed_at         TIMESTAMP,
    project_id           VARCHAR(36) NOT NULL,
    assignee_employee_id VARCHAR(36),
    priority             VARCHAR(20) NOT NULL DEFAULT 'medium',
    estimated_hours      NUMERIC(7,2) NOT NULL DEFAULT 0,
    actual_hours         NUMERIC(7,2) NOT NULL DEFAULT 0,
    status               VARCHAR(20) NOT NULL DEFAULT 'todo',
    description          TEXT,
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_task_number UNIQUE (task_number),
    CONSTRAINT chk_task_priority CHECK (priority IN ('low', 'medium', 'high', 'urgent')),
    CONSTRAINT chk_task_estimated_hours CHECK (estimated_hours >= 0),
    CONSTRAINT chk_task_actual_hours CHECK (actual_hours >= 0),
    CONSTRAINT chk_task_status CHECK (status IN ('todo', 'in_progress', 'review', 'done', 'cancelled')),

    CONSTRAINT fk_task_project FOREIGN KEY (project_id)
        REFERENCES project(project_id) ON DELETE RESTRICT,
    CONSTRAINT fk_task_assignee_employee FOREIGN KEY (assignee_employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_task_project ON task(project_id);
CREATE INDEX idx_task_assignee_status ON task(assignee_employee_id, status);
CREATE INDEX idx_task_due_date ON task(due_date);
CREATE INDEX idx_task_status ON task(status);
CREATE INDEX idx_task_priority ON task(priority);

-- ----------------------------------------------------------------------------
-- Table: task_checklist (DETAIL)
-- Description: Langkah kecil dalam satu task yang dicentang satu per satu
-- ----------------------------------------------------------------------------
CREATE TABLE task_checklist (
    task_checklist_id VARCHAR(36) PRIMARY KEY,
    task_id           VARCHAR(36) NOT NULL,
    sequence_no       INTEGER NOT NULL,
    checklist_item    VARCHAR(255) NOT NULL,
    is_done           BOOLEAN NOT NULL DEFAULT FALSE,
    done_at           TIMESTAMP,
    done_by           VARCHAR(70),
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_task_checklist_sequence UNIQUE (task_id, sequence_no),
    CONSTRAINT chk_task_checklist_sequence_no CHECK (sequence_no > 0),

    CONSTRAINT fk_task_checklist_header FOREIGN KEY (task_id)
        REFERENCES task(task_id) ON DELETE CASCADE
);

CREATE INDEX idx_task_checklist_done_at ON task_checklist(done_at);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama task:
--   task_number          : nomor task, format TSK-YYYYMM-NNNN, unik; disebut
--                          di diskusi, commit atau email
--   title                : judul singkat pekerjaan; uraian lengkap di
--                          description (TEXT)
--   start_date, due_date : rencana mulai dan tenggat; kosong untuk task
--                          backlog yang belum dijadwalkan
--   completed_at         : waktu task berstatus done (WIB); dasar laporan
--                          ketepatan waktu
--   project_id           : proyek tempat task berada (kode PRJ di project)
--   assignee_employee_id : karyawan penanggung jawab; kosong bila belum
--                          dibagikan
--   priority             : low, medium, high, urgent; urutan tampilan papan
--                          tugas
--   actual_hours         : jumlah jam di timesheet_item yang merujuk task ini,
--                          dari timesheet submitted dan approved
--
-- Penjelasan kolom utama task_checklist:
--   sequence_no      : urutan langkah, unik dalam satu task
--   is_done          : TRUE bila langkah sudah dicentang
--   done_at, done_by : waktu dan username yang mencentang; dikosongkan lagi
--                      bila centang dibatalkan
--
-- Status workflow (header):
--   todo        → task tercatat dan belum dikerjakan
--   in_progress → sedang dikerjakan assignee; jam kerja dicatat di timesheet
--   review      → hasil menunggu pemeriksaan PM atau customer; boleh kembali
--                 ke in_progress bila ada revisi
--   done        → diterima; completed_at terisi dan semua checklist tercentang
--   cancelled   → tidak dikerjakan (keluar dari ruang lingkup); jam yang sudah
--                 tercatat tetap dihitung ke proyek
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   project      : PRJ-202605-0001, PRJ-202605-0003, PRJ-202605-0006 dari
--                  template project
--   employee     : EMP-0002, EMP-0007
--   user_account : rina.marlina, siti.rahmawati (done_by ditulis sebagai
--                  username, tanpa foreign key)
--
-- Tabel referensi contoh data (task):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+------------------------------------+------------+-----------------+-------------------+----------+-----------------+--------------+-------------+
-- | task_number     | title                              | due_date   | project         | assignee_employee | priority | estimated_hours | actual_hours | status      |
-- +-----------------+------------------------------------+------------+-----------------+-------------------+----------+-----------------+--------------+-------------+
-- | TSK-202605-0001 | Workshop kebutuhan modul penjualan | 2026-05-08 | PRJ-202605-0001 | EMP-0007          | high     |           16.00 |        18.00 | done        |
-- | TSK-202605-0002 | Dokumen blueprint proses bisnis    | 2026-05-20 | PRJ-202605-0001 | EMP-0007          | high     |           24.00 |        20.50 | review      |
-- | TSK-202605-0003 | Migrasi master customer dan produk | 2026-05-29 | PRJ-202605-0001 | EMP-0002          | medium   |           12.00 |         6.00 | in_progress |
-- | TSK-202605-0004 | Setup server dan backup harian     | 2026-06-05 | PRJ-202605-0001 | (kosong)          | medium   |            8.00 |         0.00 | todo        |
-- | TSK-202605-0005 | Penarikan kabel LAN lantai 1       | 2026-05-13 | PRJ-202605-0003 | EMP-0007          | urgent   |           10.00 |        12.00 | done        |
-- | TSK-202605-0006 | Inventaris akun email lama         | 2026-05-29 | PRJ-202605-0006 | (kosong)          | low      |            6.00 |         0.00 | cancelled   |
-- +-----------------+------------------------------------+------------+-----------------+-------------------+----------+-----------------+--------------+-------------+
--
-- Tabel referensi contoh data (task_checklist):
--
-- +-----------------+-------------+------------------------------------------+---------+------------------+
-- | task            | sequence_no | checklist_item                           | is_done | done_at          |
-- +-----------------+-------------+------------------------------------------+---------+------------------+
-- | TSK-202605-0001 |           1 | Kirim undangan dan agenda workshop       | true    | 2026-05-04 08:30 |
-- | TSK-202605-0001 |           2 | Workshop alur order sampai faktur        | true    | 2026-05-05 15:00 |
-- | TSK-202605-0001 |           3 | Kirim notulen untuk disetujui customer   | true    | 2026-05-08 16:30 |
-- | TSK-202605-0002 |           1 | Susun draft alur penjualan dan pembelian | true    | 2026-05-15 17:00 |
-- | TSK-202605-0002 |           2 | Review internal dengan tim finance       | true    | 2026-05-19 11:00 |
-- | TSK-202605-0002 |           3 | Presentasi blueprint ke customer         | false   | (kosong)         |
-- | TSK-202605-0003 |           1 | Mapping kolom master customer lama       | true    | 2026-05-18 16:00 |
-- | TSK-202605-0003 |           2 | Uji impor data produk                    | false   | (kosong)         |
-- +-----------------+-------------+------------------------------------------+---------+------------------+
--
-- TSK-202605-0001 selesai dengan 18.00 jam (estimasi 16.00): 8.00 + 6.00 +
-- 4.00 jam di timesheet TS-202605-0001; completed_at 2026-05-08 16:30, sama
-- dengan centang terakhir. TSK-202605-0002 berstatus review dan baru boleh
-- done setelah langkah 3 dicentang.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Task hanya boleh berstatus done bila semua checklist-nya is_done = TRUE;
--    aturan lintas tabel ini dijaga aplikasi saat status diubah, dalam satu
--    transaksi database.
-- 2. actual_hours adalah nilai turunan dari timesheet_item; perbarui saat
--    timesheet submitted, approved atau rejected (jam timesheet yang ditolak
--    dikurangkan lagi).
-- 3. Aturan due_date >= start_date melibatkan dua kolom sehingga tidak ditulis
--    sebagai CHECK; validasi di aplikasi, begitu pula tenggat task yang tidak
--    boleh melewati end_date proyek.
-- 4. Papan tugas "tugas saya" memakai idx_task_assignee_status; daftar tugas
--    terlambat memakai idx_task_due_date dengan status selain done dan
--    cancelled.
-- 5. Saat is_done diubah, isi atau kosongkan done_at dan done_by dalam update
--    yang sama; jangan hapus baris checklist yang sudah dicentang agar jejak
--    pekerjaan tetap ada.
-- 6. Penomoran TSK-YYYYMM-NNNN diambil dari counter per bulan yang dikunci;
--    bila tiap proyek ingin nomor sendiri, tampilkan project_code bersama
--    task_number di antarmuka.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
