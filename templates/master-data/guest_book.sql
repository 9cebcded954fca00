-- ============================================================================
-- GUEST BOOK TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Buku tamu digital: satu baris per kunjungan dengan pengunjung,
--              karyawan yang dituju, tujuan, jumlah tamu, jam masuk dan
--              keluar, nomor kartu tamu dan status kunjungan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel guest_book dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              guest_book: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master visitors harus sudah ada sebelum script ini
-- dijalankan (visitors.sql).
-- Urutan insert: data pengunjung di visitors lebih dulu (atau dibuat saat
-- tamu pertama kali datang), lalu baris guest_book untuk setiap kunjungan.
-- visitor_id memakai ON DELETE RESTRICT: pengunjung yang punya riwayat
-- kunjungan tidak bisa dihapus, sehingga buku tamu tetap utuh untuk audit
-- keamanan. host_employee_code menyimpan kode karyawan (EMP-0003) tanpa
-- foreign key, karena karyawan yang sudah keluar tetap harus terbaca di
-- riwayat kunjungan lama.
--
-- Relasi:
--   visitor_id → visitors.visitor_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS guest_book CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: guest_book
-- Description: Catatan setiap kunjungan tamu, dari pendaftaran sampai pulang
-- ----------------------------------------------------------------------------
CREATE TABLE guest_book (
    guest_book_id      VARCHAR(36) PRIMARY KEY,
    visit_number       VARCHAR(20) NOT NULL,
    visit_date         DATE NOT NULL DEFAULT CURRENT_DATE,
    visitor_id         VARCHAR(36) NOT NULL,
    host_employee_code VARCHAR(20),
    purpose            VARCHAR(255) NOT NULL,
    guest_count        INTEGER NOT NULL DEFAULT 1,
    check_in_at        TIMESTAMP,
    check_out_at       TIMESTAMP,
    badge_number       VARCHAR(20),
    status             VARCHAR(20) NOT NULL DEFAULT 'registered',
    notes              VARCHAR(255),
    created_at         TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by         VARCHAR(70),
    updated_at         TIMESTAMP,
    updated_by         VARCHAR(70),

    CONSTRAINT uq_guest_book_visit_number UNIQUE (visit_number),
    CONSTRAINT chk_guest_book_guest_count CHECK (guest_count > 0),
    CONSTRAINT chk_guest_book_status CHECK (status IN ('registered', 'checked_in', 'checked_out', 'cancelled')),

    CONSTRAINT fk_guest_book_visitor FOREIGN KEY (visitor_id)
        REFERENCES visitors(visitor_id) ON DELETE RESTRICT
);

CREATE INDEX idx_guest_book_visitor ON guest_book(visitor_id);
CREATE INDEX idx_guest_book_date ON guest_book(visit_date);
CREATE INDEX idx_guest_book_host ON guest_book(host_employee_code);
CREATE INDEX idx_guest_book_status ON guest_book(status);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   visit_number       : nomor kunjungan, format VST-YYYYMM-NNNN, unik;
--                        dibuat saat kunjungan didaftarkan atau tamu datang
--   visit_date         : tanggal kunjungan (rencana untuk status registered)
--   host_employee_code : kode karyawan yang dituju; resepsionis memberi
--                        kabar ke karyawan ini saat tamu tiba
--   guest_count        : jumlah orang dalam rombongan, termasuk visitor_id
--                        sendiri; hanya ketua rombongan yang didata lengkap
--   check_in_at        : waktu tamu tiba dan menerima kartu tamu (WIB)
--   check_out_at       : waktu tamu keluar dan mengembalikan kartu tamu
--   badge_number       : nomor kartu tamu fisik yang dipinjamkan
--
-- Status workflow:
--   registered  → kunjungan didaftarkan lebih dulu (undangan, janji temu);
--                 tamu belum datang, check_in_at masih kosong
--   checked_in  → tamu sudah tiba, identitas dicocokkan, kartu tamu
--                 diserahkan; check_in_at terisi
--   checked_out → tamu pulang dan kartu tamu kembali; check_out_at terisi
--   cancelled   → kunjungan batal, tamu tidak datang, atau ditolak masuk
--                 (misalnya pengunjung dalam daftar hitam)
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   visitors : VIS-0001, VIS-0002, VIS-0003, VIS-0004, VIS-0005 (Joko Susilo,
--              daftar hitam)
--   employee : EMP-0001, EMP-0002, EMP-0003, EMP-0004, EMP-0006 (ditulis
--              sebagai kode di host_employee_code, tanpa foreign key)
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+------------+----------+--------------------+-------------+------------------+------------------+-------------+
-- | visit_number    | visit_date | visitor  | host_employee_code | guest_count | check_in_at      | check_out_at     | status      |
-- +-----------------+------------+----------+--------------------+-------------+------------------+------------------+-------------+
-- | VST-202605-0001 | 2026-05-11 | VIS-0001 | EMP-0003           |           2 | 2026-05-11 08:15 | 2026-05-11 09:40 | checked_out |
-- | VST-202605-0002 | 2026-05-12 | VIS-0002 | EMP-0002           |           1 | 2026-05-12 10:02 | 2026-05-12 11:35 | checked_out |
-- | VST-202605-0003 | 2026-05-14 | VIS-0005 | EMP-0001           |           1 | (kosong)         | (kosong)         | cancelled   |
-- | VST-202605-0004 | 2026-05-15 | VIS-0001 | EMP-0003           |           1 | 2026-05-15 13:20 | 2026-05-15 14:05 | checked_out |
-- | VST-202605-0005 | 2026-05-20 | VIS-0003 | EMP-0006           |           1 | 2026-05-20 08:30 | (kosong)         | checked_in  |
-- | VST-202605-0006 | 2026-05-21 | VIS-0004 | EMP-0004           |           1 | (kosong)         | (kosong)         | registered  |
-- +-----------------+------------+----------+--------------------+-------------+------------------+------------------+-------------+
--
-- Tujuan dan catatan (kolom lain dari baris yang sama):
--
-- +-----------------+----------------------------------+------------------------+
-- | visit_number    | purpose                          | notes                  |
-- +-----------------+----------------------------------+------------------------+
-- | VST-202605-0001 | Ambil kiriman ke Surabaya        | Datang dengan 1 helper |
-- | VST-202605-0002 | Verifikasi data industri tahunan | (kosong)               |
-- | VST-202605-0003 | Presentasi produk promosi        | Ditolak: daftar hitam  |
-- | VST-202605-0004 | Ambil retur barang               | (kosong)               |
-- | VST-202605-0005 | Kalibrasi mesin CNC AST-0002     | Didampingi EMP-0006    |
-- | VST-202605-0006 | Wawancara staf gudang            | Undangan HR 2026-05-19 |
-- +-----------------+----------------------------------+------------------------+
--
-- Lama kunjungan VST-202605-0002: 11:35 - 10:02 = 93 menit. VST-202605-0005
-- masih checked_in (tamu sedang di area produksi); VST-202605-0006 didaftar
-- HR pada 2026-05-19 untuk wawancara tanggal 2026-05-21.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Saat check-in, aplikasi membaca visitors.is_blacklisted: tamu dalam
--    daftar hitam tidak boleh berstatus checked_in tanpa persetujuan
--    security; bila ditolak, kunjungan menjadi cancelled dengan alasan di
--    notes (contoh VST-202605-0003).
-- 2. check_out_at >= check_in_at melibatkan dua kolom, jadi tidak ditulis
--    sebagai CHECK; validasi di aplikasi.
-- 3. Satu kartu tamu (badge_number) hanya boleh dipakai satu kunjungan
--    checked_in pada saat yang sama; sebelum menyerahkan kartu, cek tidak
--    ada kunjungan checked_in lain dengan nomor kartu itu.
-- 4. Job akhir hari mencari kunjungan checked_in dari hari sebelumnya (tamu
--    lupa check-out atau kartu tidak dikembalikan) dan melaporkannya ke
--    security; jangan mengisi check_out_at otomatis.
-- 5. Buku tamu adalah catatan keamanan: baris guest_book tidak dihapus,
--    termasuk kunjungan yang batal. Tetapkan masa simpan (misalnya 2 tahun)
--    lalu arsipkan atau anonimkan sesuai kebijakan data pribadi.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
