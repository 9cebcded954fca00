-- ============================================================================
-- BRANCH TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master cabang atau lokasi operasional per perusahaan: kantor
--              pusat, cabang penjualan, outlet dan pabrik, dengan NITKU dan
--              alamat.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel branch dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              branch: di katalog ini 2 foreign key, di tabel warehouse,
--              pos_session. Skrip ini tidak membuatnya kembali. Di database
--              berisi data, jangan jalankan ulang skrip ini; ubah tabel dengan
--              ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: tabel company harus sudah ada sebelum script ini
-- dijalankan; branch dibuat sebelum warehouse dan pos_session yang menunjuk ke
-- sini. Urutan insert: company lebih dulu, lalu branch. Perusahaan yang masih
-- punya cabang tidak bisa dihapus (RESTRICT), dan cabang yang dipakai gudang
-- atau sesi kasir juga tidak bisa dihapus; tutup cabang dengan is_active =
-- FALSE. Kota disimpan sebagai city_code tanpa foreign key.
--
-- Relasi:
--   company_id → company.company_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS branch CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: branch
-- Description: Lokasi operasional (kantor, cabang, outlet, pabrik) perusahaan
-- ----------------------------------------------------------------------------
CREATE TABLE branch (
    branch_id   VARCHAR(36) PRIMARY KEY,
    company_id  VARCHAR(36) NOT NULL,
    branch_code VARCHAR(20) NOT NULL,
    branch_name VARCHAR(100) NOT NULL,
    branch_type VARCHAR(20) NOT NULL DEFAULT 'branch',
    nitku       VARCHAR(30),
    address     VARCHAR(255),
    city_code   VARCHAR(20),
    postal_code VARCHAR(10),
    phone       VARCHAR(20),
    is_active   BOOLEAN NOT NULL DEFAULT TRUE,
    created_at  TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by  VARCHAR(70),
    updated_at  TIMESTAMP,
    updated_by  VARCHAR(70),

    CONSTRAINT uq_branch_code UNIQUE (branch_code),
    CONSTRAINT uq_branch_nitku UNIQUE (nitku),
    CONSTRAINT chk_branch_type CHECK (branch_type IN ('head_office', 'branch', 'outlet', 'factory')),

    CONSTRAINT fk_branch_company FOREIGN KEY (company_id)
        REFERENCES company(company_id) ON DELETE RESTRICT
);

CREATE INDEX idx_branch_company ON branch(company_id);
CREATE INDEX idx_branch_name ON branch(branch_name);
CREATE INDEX idx_branch_city ON branch(city_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   company_id   : perusahaan pemilik cabang; laporan per cabang dijumlahkan
--                  ke perusahaannya
--   branch_code  : kode cabang format BR-<KOTA>-NN (BR-JKT-01), unik di
--                  seluruh perusahaan
--   branch_type  : head_office (kantor pusat, satu per perusahaan), branch
--                  (cabang penjualan), outlet (toko/kasir) atau factory
--                  (pabrik)
--   nitku        : Nomor Identitas Tempat Kegiatan Usaha, 22 digit: NPWP 16
--                  digit perusahaan diikuti 6 digit urut tempat usaha (000000
--                  untuk kantor pusat); dipakai di faktur pajak dan bukti
--                  potong sejak 2024
--   city_code    : kota lokasi cabang (kode dari master city); zona waktu
--                  cabang diturunkan dari kota ini
--   is_active    : FALSE untuk cabang yang sudah ditutup; transaksi lamanya
--                  tetap bisa dilaporkan
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   company : COMP-001, COMP-002, COMP-003
--   city    : 3171, 3273, 3578, 5171 (sebagai city_code, tanpa foreign key)
--
-- Tabel referensi contoh data (identitas cabang):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +----------+-------------+-------------------------+-------------+------------------------+
-- | company  | branch_code | branch_name             | branch_type | nitku                  |
-- +----------+-------------+-------------------------+-------------+------------------------+
-- | COMP-001 | BR-JKT-01   | Kantor Pusat Jakarta    | head_office | 0012345678012000000000 |
-- | COMP-001 | BR-SBY-01   | Cabang Surabaya         | branch      | 0012345678012000000001 |
-- | COMP-001 | BR-BDG-01   | Cabang Bandung          | branch      | 0012345678012000000002 |
-- | COMP-002 | BR-SBY-02   | Pabrik Rungkut Surabaya | factory     | 0023456789614000000000 |
-- | COMP-003 | BR-DPS-01   | Outlet Denpasar         | outlet      | 0034567890901000000000 |
-- +----------+-------------+-------------------------+-------------+------------------------+
--
-- Tabel referensi contoh data (alamat dan kontak):
--
-- +-------------+---------------------------------+-----------+-------------+----------------+
-- | branch_code | address                         | city_code | postal_code | phone          |
-- +-------------+---------------------------------+-----------+-------------+----------------+
-- | BR-JKT-01   | Jl. Kebon Sirih No. 45, Menteng |      3171 |       10340 | 021-0000-0001  |
-- | BR-SBY-01   | Jl. Basuki Rahmat No. 120       |      3578 |       60271 | 031-0000-0011  |
-- | BR-BDG-01   | Jl. Asia Afrika No. 77          |      3273 |       40112 | 022-0000-0012  |
-- | BR-SBY-02   | Jl. Rungkut Industri III No. 18 |      3578 |       60293 | 031-0000-0002  |
-- | BR-DPS-01   | Jl. Teuku Umar No. 88           |      5171 |       80113 | 0361-0000-0003 |
-- +-------------+---------------------------------+-----------+-------------+----------------+
--
-- BR-JKT-01, BR-SBY-01 dan BR-BDG-01 adalah cabang COMP-001 yang dipakai
-- contoh data warehouse, employee dan pos_session. Alamat BR-JKT-01 sama
-- dengan alamat terdaftar perusahaan karena kantor pusat berada di domisili
-- NPWP.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. company_id memakai ON DELETE RESTRICT: cabang adalah bagian dari struktur
--    perusahaan, bukan data yang ikut terhapus. Menutup cabang berarti
--    is_active = FALSE dan memindahkan stok gudangnya lebih dulu.
-- 2. Satu perusahaan sebaiknya punya tepat satu head_office. Aturan lintas
--    baris ini tidak bisa ditulis sebagai CHECK; jaga di aplikasi.
-- 3. nitku dibuat unik tetapi boleh kosong untuk cabang yang belum didaftarkan
--    ke DJP (misalnya outlet sementara). NPWP 16 digit di dalam NITKU harus
--    sama dengan NPWP perusahaan induknya; validasi di aplikasi.
-- 4. branch_code dipakai sebagai teks oleh master lain (employee.branch_code)
--    dan sebagai foreign key branch_id oleh warehouse dan pos_session. Jangan
--    mengganti kodenya setelah dipakai.
-- 5. Index idx_branch_company melayani daftar cabang per perusahaan dan
--    pemeriksaan RESTRICT saat company dihapus; idx_branch_city untuk laporan
--    per kota.
-- 6. Kolom TIMESTAMP di seluruh katalog tidak menyimpan zona waktu; semuanya
--    berisi waktu WIB (UTC+7), juga untuk cabang di zona WITA seperti BR-DPS-01
--    atau WIT. Set zona sesi database ke Asia/Jakarta di setiap koneksi
--    aplikasi agar DEFAULT CURRENT_TIMESTAMP juga menghasilkan WIB, ubah waktu
--    dari perangkat cabang ke WIB sebelum disimpan, dan tampilkan kembali dalam
--    zona cabang (city.timezone dari city_code): struk pukul 10.00 WITA di
--    Denpasar tersimpan 09.00. Kolom DATE berisi tanggal dokumen seperti
--    tercetak di cabang; laporan harian outlet WITA mengelompokkan
--    transaction_at setelah diubah ke WITA, karena pukul 00.30 WITA masih
--    tanggal sebelumnya dalam WIB.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
