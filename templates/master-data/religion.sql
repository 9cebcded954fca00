-- ============================================================================
-- RELIGION TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master agama untuk data karyawan dan customer, dengan hari raya
--              keagamaan yang menjadi patokan pembayaran THR karyawan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel religion dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              religion: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS religion CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: religion
-- Description: Daftar agama dan kepercayaan untuk pilihan di form data pribadi
-- ----------------------------------------------------------------------------
CREATE TABLE religion (
    religion_id      VARCHAR(36) PRIMARY KEY,
    religion_code    VARCHAR(20) NOT NULL,
    religion_name    VARCHAR(100) NOT NULL,
    thr_holiday_name VARCHAR(100),
    sort_order       INTEGER NOT NULL DEFAULT 0,
    is_active        BOOLEAN NOT NULL DEFAULT TRUE,
    created_at       TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by       VARCHAR(70),
    updated_at       TIMESTAMP,
    updated_by       VARCHAR(70),

    CONSTRAINT uq_religion_code UNIQUE (religion_code)
);

CREATE INDEX idx_religion_sort_order ON religion(sort_order);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   religion_code    : kode agama, unik, huruf besar tanpa spasi (ISLAM,
--                      KRISTEN)
--   religion_name    : nama yang tampil di form dan laporan; ejaan mengikuti
--                      dokumen kependudukan (Khonghucu, bukan Konghucu)
--   thr_holiday_name : hari raya keagamaan yang menjadi patokan Tunjangan
--                      Hari Raya (THR); kosong bila perusahaan menentukannya
--                      per karyawan
--   sort_order       : urutan tampil di dropdown (bukan urutan abjad), kecil
--                      lebih dulu
--   is_active        : FALSE menyembunyikan pilihan tanpa mengubah data lama
--
-- Tabel referensi contoh data:
--
-- +---------------+--------------------------------+----------------------+------------+
-- | religion_code | religion_name                  | thr_holiday_name     | sort_order |
-- +---------------+--------------------------------+----------------------+------------+
-- | ISLAM         | Islam                          | Hari Raya Idul Fitri |          1 |
-- | KRISTEN       | Kristen Protestan              | Hari Raya Natal      |          2 |
-- | KATOLIK       | Katolik                        | Hari Raya Natal      |          3 |
-- | HINDU         | Hindu                          | Hari Raya Nyepi      |          4 |
-- | BUDDHA        | Buddha                         | Hari Raya Waisak     |          5 |
-- | KONGHUCU      | Khonghucu                      | Tahun Baru Imlek     |          6 |
-- | KEPERCAYAAN   | Kepercayaan terhadap Tuhan YME | (kosong)             |          7 |
-- +---------------+--------------------------------+----------------------+------------+
--
-- Enam agama pertama adalah yang tercantum di KTP sejak lama; baris
-- KEPERCAYAAN menampung penghayat kepercayaan yang kolom agamanya di KTP
-- berisi "Kepercayaan terhadap Tuhan YME". thr_holiday_name-nya sengaja
-- kosong: tanggal THR ditetapkan perusahaan bersama karyawan.
--
-- Contoh pemakaian di modul HR: karyawan beragama HINDU menerima THR paling
-- lambat 7 hari sebelum Hari Raya Nyepi, bukan sebelum Idul Fitri; jadwal
-- pembayaran payroll THR dibentuk dari thr_holiday_name dan tanggalnya di
-- master holiday.
--
-- Contoh pemetaan saat migrasi data karyawan dari spreadsheet lama, di mana
-- agama ditulis sebagai teks bebas dengan ejaan beragam:
--
-- +------------------------+---------------+
-- | teks di data lama      | religion_code |
-- +------------------------+---------------+
-- | Islam / ISLAM / Moslem | ISLAM         |
-- | Kristen / Protestan    | KRISTEN       |
-- | Katholik / Katolik     | KATOLIK       |
-- | Budha / Budhis         | BUDDHA        |
-- | Konghucu / Khong Hu Cu | KONGHUCU      |
-- +------------------------+---------------+
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Simpan religion_code (atau religion_id) di tabel karyawan dan customer,
--    bukan teks bebas, agar laporan dan aturan THR tidak pecah karena ejaan
--    berbeda ("Kristen", "Protestan", "Kristen Protestan").
-- 2. Agama adalah data pribadi: tampilkan hanya untuk keperluan yang sah
--    (THR, cuti hari raya, data BPJS), batasi hak akses laporan yang memuat
--    kolom ini dan jangan memakainya untuk penyaringan rekrutmen.
-- 3. Jangan hapus agama yang sudah dipakai data karyawan atau customer;
--    set is_active = FALSE. Tabel ini tidak punya foreign key keluar, tetapi
--    tabel lain yang menyimpan religion_id sebaiknya memakai ON DELETE
--    RESTRICT.
-- 4. Tanggal hari raya berubah tiap tahun (kalender hijriah, saka, lunar);
--    jangan menyimpan tanggal di tabel ini. Tanggal diambil dari master
--    holiday tahun berjalan berdasarkan nama hari raya.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
